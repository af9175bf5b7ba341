// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenexample.h"

#include "ui_form1.h"

#include <QAccessible>
#include <QRadioButton>

QString SpokenExample(const QString& shown)
{
    QString spoken;
    for (const QChar ch : shown) {
        switch (ch.unicode()) {
        case '+':
            spoken += QStringLiteral(" плюс ");
            break;
        case '-':
            spoken += QStringLiteral(" минус ");
            break;
        case '*':
            spoken += QStringLiteral(" умножить на ");
            break;
        case ':':
            spoken += QStringLiteral(" разделить на ");
            break;
        default:
            spoken += ch;
        }
    }
    return spoken;
}

// The full stops make speech pause between the lines.
void DescribeForScreenReader(Ui::TForm1& form)
{
    form.Edit1->setAccessibleName(SpokenExample(form.Label1->text()));
    const QStringList lines { form.Label3->text(), form.Label4->text(), form.Label5->text(),
        form.Label6->text() };
    const QString tally = lines.join(QStringLiteral(". "));
    form.Edit1->setAccessibleDescription(tally);
    form.Button3->setAccessibleDescription(tally);
    form.Button2->setAccessibleDescription(
        form.RadioGroup1->itemText(form.RadioGroup1->itemIndex()));
}

void PrepareForScreenReader(Ui::TForm1& form)
{
    form.RadioGroup1->setAccessibleName(QStringLiteral("Вид примеров"));
    // Qt gives the items no group a screen reader could count them in, so each says its place.
    const QList<QRadioButton*> items = form.RadioGroup1->findChildren<QRadioButton*>();
    for (qsizetype item = 0; item < items.size(); ++item)
        items[item]->setAccessibleDescription(
            QStringLiteral("%1 из %2").arg(item + 1).arg(items.size()));
    form.Label2->setFocusPolicy(Qt::TabFocus);
}

void AnnounceTally([[maybe_unused]] Ui::TForm1& form)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent tally(form.Button3, form.Button3->accessibleDescription());
    QAccessible::updateAccessibility(&tally);
#endif
}
