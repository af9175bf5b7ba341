// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds on the focused control: the answer field names the example in
// words and describes the counts, and the answer hands the focus straight to the field.
#include "exercise/seededrandom.h"
#include "tests/support/formdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>

namespace {

// The interface belongs to Qt's own accessibility cache, so the caller has nothing to delete.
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
    // The four signs are those that ReadExample accepts, so 56:8 comes out as "56 разделить на 8".
    // A sign added there needs its word here, or the lookup gives an empty string.
    const QHash<QChar, QString> words { { '+', QStringLiteral("плюс") },
        { '-', QStringLiteral("минус") }, { '*', QStringLiteral("умножить на") },
        { ':', QStringLiteral("разделить на") } };
    return QStringLiteral("%1 %2 %3").arg(example.left).arg(words[example.sign]).arg(example.right);
}

// What the window tells a screen reader unasked. Qt before 6.8 has no announcement, and passes
// no event to a handler while no screen reader listens; there the window shows a notification,
// which stays, for the ear alone.
QStringList announcements;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt takes a plain function as its handler, which can capture nothing, so the messages go into the
// list at namespace scope. Other accessibility events, such as focus changes, are dropped.
void RecordAnnouncement(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement)
        announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}
#endif

void ListenForAnnouncements()
{
    // The list outlives a single test, so whatever an earlier one left must go first.
    announcements.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(RecordAnnouncement);
#endif
}

QStringList Announced([[maybe_unused]] FormDriver& pupil)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The handler comes off before the list is returned, so that events from closing the window
    // add nothing more.
    QAccessible::installUpdateHandler(nullptr);
#else
    // Here the text is read from the window as it stands at the call, so this must run after the
    // action that shows the notification and while the window still exists.
    for (QObject* holder : pupil.button("Button3")->children()) {
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(holder);
        // Children are plain objects as well as widgets, and one without an accessible interface
        // gives null.
        if (notice && notice->role() == QAccessible::Notification)
            announcements << notice->text(QAccessible::Name);
    }
#endif
    return announcements;
}

} // namespace

// Each test builds its own FormDriver, so windows and counts never pass from one test to the next;
// only the list of announcements is shared. The tests act through the driver as a pupil would,
// then compare the accessible texts with the visible ones or with fixed Russian wording.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests by these slots, and runs a slot ending in _data first to fill the
    // rows for its namesake.
    void fieldNamesTheExampleInWords_data();
    void fieldNamesTheExampleInWords();
    void fieldIsNamedAsTheExampleLabelWhenNoExampleIsShown();
    void screenReaderReadsWhatThePupilSees();
    void countsDescribeTheFieldAndTheFinishButton();
    void answerGivesTheFocusStraightToTheNamedField();
    void windowIsAFrameAndThePageStackIsPassedOver();
    void startButtonSaysTheModeItStarts();
    void modeItemsSayTheirPlaceInAListNamedApartFromItsTab();
    void creditsAreAStopForTheKeyboardOnTheirPage();
};

// Modes count from 0. Each row must be a mode with exactly two signs, because the test ends by
// counting them.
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
    // A fixed seed gives the same examples on each run, so a failure repeats and the count of
    // signs does not depend on luck.
    SeededRandom random(20260);
    FormDriver pupil(random);
    pupil.chooseMode(mode);
    pupil.start();
    QSet<QChar> signs;
    for (int answers = 0; answers < 40; ++answers) {
        const auto shown = pupil.shownExample();
        QVERIFY(shown);
        signs << shown->sign;
        // The name is compared before the answer is given, since answering replaces the example.
        // From the second pass on, this shows that the name followed the change.
        QCOMPARE(Name(pupil.edit()), InWords(*shown));
        // The answer is worked out from the visible text, not taken from the program: for 56:8 the
        // pupil types 7.
        pupil.type(QString::number(shown->answer()));
        pupil.answer();
    }
    QCOMPARE(signs.size(), 2);
}

// The two expected names differ only in the first letter: the capital belongs to the window before
// any drill, the small one to a finished drill. The second check also fails if the last example
// stays behind as the name.
void TestAccessibility::fieldIsNamedAsTheExampleLabelWhenNoExampleIsShown()
{
    FormDriver pupil;
    QCOMPARE(Name(pupil.edit()), "Пример");
    pupil.start();
    pupil.finish();
    QCOMPARE(Name(pupil.edit()), "пример");
}

void TestAccessibility::screenReaderReadsWhatThePupilSees()
{
    FormDriver pupil;
    pupil.start();
    pupil.type("5");
    pupil.answer();
    // Label2 is left out because it lies on another page, where the visibility check below would
    // fail; creditsAreAStopForTheKeyboardOnTheirPage covers it.
    for (const char* name : { "Label1", "Label3", "Label4", "Label5", "Label6" }) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pupil.label(name));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), pupil.caption(name));
        QVERIFY(!reader->state().invisible);
    }
    for (const char* name : { "Button1", "Button2", "Button3" }) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pupil.button(name));
        QCOMPARE(reader->role(), QAccessible::Button);
        QCOMPARE(reader->text(QAccessible::Name), pupil.button(name)->text());
    }
    pupil.type("42");
    // The typed text is the field's value; its name stays free for the example.
    QCOMPARE(QAccessible::queryAccessibleInterface(pupil.edit())->text(QAccessible::Value), "42");
}

void TestAccessibility::countsDescribeTheFieldAndTheFinishButton()
{
    ListenForAnnouncements();
    FormDriver pupil;
    pupil.start();
    // Before the first answer the time has no unit: a bare 0, without "сек". The four status lines
    // are joined by a full stop and a blank.
    QCOMPARE(Description(pupil.edit()),
        "всего примеров 0. решено верно  0. решено с ошибкой 0. потрачено времени 0");
    pupil.type(QString::number(pupil.shownAnswer()));
    pupil.now = 1500;
    pupil.answer();
    // A letter is wrong for every example, so the wrong count rises whatever is shown.
    pupil.type(QStringLiteral("x"));
    // The driver's clock runs in milliseconds and the tally drops the fraction: 3200 reads as 3
    // сек.
    pupil.now = 3200;
    pupil.answer();
    const QString tally = QStringLiteral(
        "всего примеров 2. решено верно  1. решено с ошибкой 1. потрачено времени 3 сек");
    QCOMPARE(Description(pupil.edit()), tally);
    QCOMPARE(Description(pupil.button("Button3")), tally);

    // The clock moves on with no answer in between, so only the seconds may change, from 3 to 7.
    // This shows that finishing takes the time anew.
    pupil.now = 7900;
    pupil.finish();
    const QString finalTally = QStringLiteral(
        "всего примеров 2. решено верно  1. решено с ошибкой 1. потрачено времени 7 сек");
    QCOMPARE(Description(pupil.button("Button3")), finalTally);
    QCOMPARE(Description(pupil.edit()), finalTally);
    // The list must hold the final tally and nothing else: a second message would fail the
    // comparison.
    QCOMPARE(Announced(pupil), QStringList { finalTally });
}

// A screen reader that sees the focus pass through another control on its way loses track
// of it, and one that finds the old name on arrival says the old example.
void TestAccessibility::answerGivesTheFocusStraightToTheNamedField()
{
    FormDriver pupil;
    // Focus moves are only reported in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&pupil.window()));
    pupil.start();
    QStringList moves;
    // Name and description are read while the signal is being handled, so a name set after the
    // focus arrives is recorded as the old one. Either widget is null when the focus comes from or
    // goes to nowhere in the application.
    const auto record = [&](QWidget* from, QWidget* to) {
        const QString left = from ? from->objectName() : QString();
        const QString arrived = to ? to->objectName() : QString();
        const QString name = to ? Name(to) : QString();
        // The part before the first full stop is the total, such as "всего примеров 1".
        const QString total = to ? Description(to).section('.', 0, 0) : QString();
        moves << QStringLiteral("%1 -> %2 named %3, %4").arg(left, arrived, name, total);
    };
    const auto recording = connect(qApp, &QApplication::focusChanged, this, record);
    for (int answers = 1; answers <= 2; ++answers) {
        pupil.edit()->setFocus();
        pupil.type(QString::number(pupil.shownAnswer()));
        QTest::keyClick(pupil.edit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pupil.button("Button1"));
        // The Tab press was recorded too; only the moves caused by the answer are to be compared.
        moves.clear();
        QTest::keyClick(pupil.button("Button1"), Qt::Key_Space);
        const QString straight = QStringLiteral("Button1 -> Edit1 named %1, всего примеров %2");
        const QString example = InWords(*pupil.shownExample());
        QCOMPARE(moves, QStringList { straight.arg(example).arg(answers) });
        QCOMPARE(pupil.edit()->text(), QString());
        // Qt passes the focus on from a control that is disabled while holding it. The field must
        // therefore have the focus before the button goes grey, or the list above would show a
        // detour.
        QVERIFY(!pupil.button("Button1")->isEnabled());
    }
    disconnect(recording);
}

void TestAccessibility::windowIsAFrameAndThePageStackIsPassedOver()
{
    FormDriver pupil;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&pupil.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Цифрянка");
    // QTabWidget keeps its pages in a stack of its own, which is reached only as a child.
    auto* stack = pupil.pages()->findChild<QStackedWidget*>();
    QVERIFY(stack);
    QAccessibleInterface* pages = QAccessible::queryAccessibleInterface(stack);
    QCOMPARE(pages->role(), QAccessible::Client);
    QCOMPARE(pages->text(QAccessible::Name), QString());
}

void TestAccessibility::startButtonSaysTheModeItStarts()
{
    FormDriver pupil;
    QCOMPARE(Description(pupil.button("Button2")), "сложение круглых десятков");
    pupil.chooseMode(6);
    QCOMPARE(Description(pupil.button("Button2")), "таблица умножения");
    pupil.start();
    pupil.finish();
    // A mode chosen after a finished drill must change the description just as one chosen before
    // the first drill does.
    pupil.chooseMode(3);
    QCOMPARE(Description(pupil.button("Button2")), "сложение с переходом через разряд");
}

void TestAccessibility::modeItemsSayTheirPlaceInAListNamedApartFromItsTab()
{
    FormDriver pupil;
    QWidget* group = pupil.child<QWidget>("RadioGroup1");
    QVERIFY(!Name(group).isEmpty());
    QVERIFY(Name(group) != pupil.pages()->tabText(1));
    const QList<QRadioButton*> items = pupil.modeItems();
    // The places are counted from 1, so item 0 says "1 из 9" and item 8 says "9 из 9".
    QCOMPARE(items.size(), 9);
    for (int item = 0; item < items.size(); ++item)
        QCOMPARE(Description(items[item]), QStringLiteral("%1 из 9").arg(item + 1));
}

// Ctrl+Tab from a control of the drill page brings the focus to the credits, and it leaves
// the drill page's tab order as it was.
void TestAccessibility::creditsAreAStopForTheKeyboardOnTheirPage()
{
    FormDriver pupil;
    QVERIFY(QTest::qWaitForWindowActive(&pupil.window()));
    pupil.button("Button2")->setFocus();
    // Going back from the first page, 0, wraps round to the last, 2.
    pupil.press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pupil.pages()->currentIndex(), 2);
    QLabel* credits = pupil.label("Label2");
    QCOMPARE(QApplication::focusWidget(), credits);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(credits);
    QVERIFY(reader->state().focused);
    QCOMPARE(reader->text(QAccessible::Name), credits->text());
    // Nothing to edit or select there: no caret.
    QVERIFY(!(credits->textInteractionFlags()
        & (Qt::TextSelectableByKeyboard | Qt::TextEditable | Qt::LinksAccessibleByKeyboard)));

    // Going forward from the last page wraps to the first, where the focus returns to the control
    // it left.
    pupil.press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), pupil.button("Button2"));
    QStringList order;
    // Five steps from Button2 close the circle at Button2 again, so a further stop anywhere in the
    // order would shift the list.
    for (int step = 0; step < 5; ++step) {
        pupil.press(Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(
        order, QStringList({ "Button3", "qt_tabwidget_tabbar", "Edit1", "Button1", "Button2" }));
}

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
