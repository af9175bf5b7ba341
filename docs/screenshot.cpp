// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the drill page as a pupil sees it some way into a drill, for the README: the same
// picture every time, from fixed numbers and a fixed clock, on Qt's offscreen screen of 96 dpi.
#include "exercise/seededrandom.h"
#include "window/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        qCritical("usage: screenshot OUTPUT.png");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::uint32_t now = 0;
    SeededRandom numbers(2026);
    TForm1 form([&now] { return now; }, numbers);
    form.show();

    // Carrying within 100, eight answers in, one of them wrong, the next half typed.
    form.findChildren<QRadioButton*>().at(3)->setChecked(true);
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* answer = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* example = form.findChild<QWidget*>(QStringLiteral("Label1"));
    const auto expected = [example] {
        const QString text = example->property("text").toString();
        const QStringList terms = text.split(QLatin1Char('+'));
        return terms.value(0).toInt() + terms.value(1).toInt();
    };
    form.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    for (int i = 0; i < 8; ++i) {
        now += 5300 + 700 * std::uint32_t(i % 3);
        field->setText(QString::number(expected() + (i == 5 ? 10 : 0)));
        answer->click();
    }
    field->setText(QString::number(expected()).left(1));

    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
