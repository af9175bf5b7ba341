// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds on the focused control: the answer field names the example in
// words and describes the counts, and the answer hands the focus straight to the field.
#include "formdriver.h"
#include "seededrandom.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

QString Name(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString Description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// How a listener is to hear the example that the pupil sees.
QString InWords(const ShownExample& example)
{
    const QHash<QChar, QString> words { { '+', QStringLiteral("плюс") },
        { '-', QStringLiteral("минус") }, { '*', QStringLiteral("умножить на") },
        { ':', QStringLiteral("разделить на") } };
    return QStringLiteral("%1 %2 %3").arg(example.left).arg(words[example.sign]).arg(example.right);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QStringList announcements;
void RecordAnnouncement(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement)
        announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}
#endif

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void fieldNamesTheExampleInWords_data();
    void fieldNamesTheExampleInWords();
    void fieldIsNamedAsTheExampleLabelWhenNoExampleIsShown();
    void countsDescribeTheFieldAndTheFinishButton();
    void answerGivesTheFocusStraightToTheNamedField();
};

void TestAccessibility::fieldNamesTheExampleInWords_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("tens, both signs") << 2;
    QTest::newRow("carry and borrow") << 5;
    QTest::newRow("times table, both signs") << 8;
}

// Every sign turns up within the examples of a mixed mode, each one read as its word.
void TestAccessibility::fieldNamesTheExampleInWords()
{
    QFETCH(int, mode);
    SeededRandom random(20260);
    FormDriver pupil(random);
    pupil.chooseMode(mode);
    pupil.start();
    QSet<QChar> signs;
    for (int answers = 0; answers < 40; ++answers) {
        const auto shown = pupil.shownExample();
        QVERIFY(shown);
        signs << shown->sign;
        QCOMPARE(Name(pupil.edit()), InWords(*shown));
        pupil.type(QString::number(shown->answer()));
        pupil.answer();
    }
    QCOMPARE(signs.size(), 2);
}

void TestAccessibility::fieldIsNamedAsTheExampleLabelWhenNoExampleIsShown()
{
    FormDriver pupil;
    QCOMPARE(Name(pupil.edit()), "Пример");
    pupil.start();
    pupil.finish();
    QCOMPARE(Name(pupil.edit()), "пример");
}

void TestAccessibility::countsDescribeTheFieldAndTheFinishButton()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announcements.clear();
    QAccessible::installUpdateHandler(RecordAnnouncement);
#endif
    FormDriver pupil;
    pupil.start();
    QCOMPARE(Description(pupil.edit()),
        "всего примеров 0. решено верно  0. решено с ошибкой 0. потрачено времени 0");
    pupil.type(QString::number(pupil.shownAnswer()));
    pupil.now = 1500;
    pupil.answer();
    pupil.type(QStringLiteral("x"));
    pupil.now = 3200;
    pupil.answer();
    const QString tally = QStringLiteral(
        "всего примеров 2. решено верно  1. решено с ошибкой 1. потрачено времени 3 сек");
    QCOMPARE(Description(pupil.edit()), tally);
    QCOMPARE(Description(pupil.button("Button3")), tally);

    pupil.now = 7900;
    pupil.finish();
    const QString finalTally = QStringLiteral(
        "всего примеров 2. решено верно  1. решено с ошибкой 1. потрачено времени 7 сек");
    QCOMPARE(Description(pupil.button("Button3")), finalTally);
    QCOMPARE(Description(pupil.edit()), finalTally);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(announcements, QStringList { finalTally });
#endif
}

// A screen reader that sees the focus pass through another control on its way loses track
// of it, and one that finds the old name on arrival says the old example.
void TestAccessibility::answerGivesTheFocusStraightToTheNamedField()
{
    FormDriver pupil;
    QVERIFY(QTest::qWaitForWindowActive(&pupil.window()));
    pupil.start();
    QStringList moves;
    const auto record = [&](QWidget* from, QWidget* to) {
        const QString left = from ? from->objectName() : QString();
        const QString arrived = to ? to->objectName() : QString();
        const QString name = to ? Name(to) : QString();
        const QString total = to ? Description(to).section('.', 0, 0) : QString();
        moves << QStringLiteral("%1 -> %2 named %3, %4").arg(left, arrived, name, total);
    };
    const auto recording = connect(qApp, &QApplication::focusChanged, this, record);
    for (int answers = 1; answers <= 2; ++answers) {
        pupil.edit()->setFocus();
        pupil.type(QString::number(pupil.shownAnswer()));
        QTest::keyClick(pupil.edit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pupil.button("Button1"));
        moves.clear();
        QTest::keyClick(pupil.button("Button1"), Qt::Key_Space);
        const QString straight = QStringLiteral("Button1 -> Edit1 named %1, всего примеров %2");
        const QString example = InWords(*pupil.shownExample());
        QCOMPARE(moves, QStringList { straight.arg(example).arg(answers) });
        QCOMPARE(pupil.edit()->text(), QString());
        QVERIFY(!pupil.button("Button1")->isEnabled());
    }
    disconnect(recording);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
