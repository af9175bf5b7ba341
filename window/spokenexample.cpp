// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/spokenexample.h"

#include "ui_form1.h"

#include <QAccessible>
#include <QAccessibleObject>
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

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Qt before 6.8 has no announcement, and its bridge sends a changed description as the object
// rather than the text, which Orca cannot speak. What it does speak unasked is a notification
// that shows, in full. This one is for the ear alone: it has no place on the screen and no
// widget, and it stays until the next finish replaces it.
class TallyNotice : public QAccessibleObject {
public:
    TallyNotice(QObject* holder, QString tally)
        : QAccessibleObject(holder)
        , tally(std::move(tally))
    { }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? tally : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString tally;
};

} // namespace
#endif

void AnnounceTally(Ui::TForm1& form)
{
    const QString tally = form.Button3->accessibleDescription();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(form.Button3, tally);
    QAccessible::updateAccessibility(&announcement);
#else
    const QString holderName = QStringLiteral("tallyNotice");
    delete form.Button3->findChild<QObject*>(holderName, Qt::FindDirectChildrenOnly);
    auto* holder = new QObject(form.Button3);
    holder->setObjectName(holderName);
    auto* notice = new TallyNotice(holder, tally);
    QAccessible::registerAccessibleInterface(notice);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
