// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the drill page as a pupil sees it a few answers into a drill, for the README.
#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        qCritical("usage: screenshot OUTPUT.png");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::uint32_t now = 0;
    TForm1 form([&now] { return now; });
    form.show();

    auto* answer = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* answerButton = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    form.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    for (const char* entered : { "40", "70", "90" }) {
        now += 4200;
        answer->setText(QString::fromLatin1(entered));
        answerButton->click();
    }
    answer->setText(QStringLiteral("5"));

    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
