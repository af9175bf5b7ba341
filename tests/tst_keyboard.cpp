// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys a pupil may press anywhere in the window: Tab through the controls, the ways from
// one page to another, Space and Return on the focus, and undo in the answer field.
#include "tests/support/formdriver.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// FormDriver stands for the pupil: the tests press keys through it and then look at the focus, the
// current page, the field and the counters. Those that follow the focus first wait for the window
// to become active, since keyboard focus belongs to the active window.
class TestKeyboard : public QObject {
    Q_OBJECT

private:
    // Made anew for each data row as well as each test, as Qt Test calls init and cleanup around
    // every row.
    std::unique_ptr<FormDriver> pupil;

private slots:
    void init() { pupil = std::make_unique<FormDriver>(); }
    // Reset here, the old window is gone before init makes the next; the assignment in init alone
    // would build the new one first.
    void cleanup() { pupil.reset(); }

    void tabKeyGoesThroughTheControlsInOrder();
    void hiddenPagesStayOutOfReach_data();
    void hiddenPagesStayOutOfReach();
    void startLeavesTheFocusWithNoControl_data();
    void startLeavesTheFocusWithNoControl();
    void undoCannotBringBackWhatAHandlerReplaced();
    void settingTheFieldToItsOwnTextChangesNothing();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void pageTurnedToWithNoControlFocusedFocusesItsFirst_data();
    void pageTurnedToWithNoControlFocusedFocusesItsFirst();
};

void TestKeyboard::tabKeyGoesThroughTheControlsInOrder()
{
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    QTabBar* tabs = pupil->pages()->tabBar();
    const QList<QWidget*> order { tabs, pupil->edit(), pupil->button("Button1"),
        pupil->button("Button2"), pupil->button("Button3"), tabs };
    tabs->setFocus(Qt::TabFocusReason);
    for (QWidget* expected : order.mid(1)) {
        pupil->press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // The forward walk ended on the last entry, so the way back starts one before it and goes from
    // «Закончить» to the tab row.
    for (QWidget* expected : QList<QWidget*>(order.rbegin() + 1, order.rend())) {
        pupil->press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

namespace {

enum class Route {
    CtrlTab,
    CtrlShiftTab,
    CtrlPageDown,
    CtrlPageUp,
    ArrowOnTabs,
    WheelOnTabs,
    ClickOnCredits
};

// Each case returns the void call itself, so no break is needed. The arrow key works on the tab
// row only with the focus there, while the other keys are sent with the focus where the caller
// left it.
void Take(FormDriver& pupil, Route route)
{
    switch (route) {
    case Route::CtrlTab:
        return pupil.press(Qt::Key_Tab, Qt::ControlModifier);
    case Route::CtrlShiftTab:
        return pupil.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    case Route::CtrlPageDown:
        return pupil.press(Qt::Key_PageDown, Qt::ControlModifier);
    case Route::CtrlPageUp:
        return pupil.press(Qt::Key_PageUp, Qt::ControlModifier);
    case Route::ArrowOnTabs:
        pupil.pages()->tabBar()->setFocus(Qt::TabFocusReason);
        return pupil.press(Qt::Key_Right);
    case Route::WheelOnTabs:
        return pupil.wheelOverTabs(1);
    case Route::ClickOnCredits:
        return pupil.showPage(2);
    }
}

} // namespace

void TestKeyboard::hiddenPagesStayOutOfReach_data()
{
    QTest::addColumn<Route>("route");
    // Whether Qt offers the way at all. Neither Qt 6.4 nor Qt 6.8 switches pages on
    // Ctrl+PageDown or Ctrl+PageUp; a release that does makes those rows fail, to be set true.
    QTest::addColumn<bool>("offered");
    constexpr bool pageKeys = false;
    QTest::newRow("Ctrl+Tab") << Route::CtrlTab << true;
    QTest::newRow("Ctrl+Shift+Tab") << Route::CtrlShiftTab << true;
    QTest::newRow("Ctrl+PageDown") << Route::CtrlPageDown << pageKeys;
    QTest::newRow("Ctrl+PageUp") << Route::CtrlPageUp << pageKeys;
    QTest::newRow("arrow on the tab row") << Route::ArrowOnTabs << true;
    QTest::newRow("wheel over the tab row") << Route::WheelOnTabs << true;
}

// The same attempt is made before, during and after a drill. The first and last results must equal
// what Qt offers, which shows that the pages are closed off by the drill alone and open again once
// it ends.
void TestKeyboard::hiddenPagesStayOutOfReach()
{
    QFETCH(Route, route);
    QFETCH(bool, offered);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    // Each way starts from «Закончить», where the focus is once a drill is over: it leads off
    // the drill page before a drill and after it, never during one.
    const auto leadsOff = [&] {
        pupil->showPage(0);
        pupil->button("Button3")->setFocus(Qt::TabFocusReason);
        Take(*pupil, route);
        return pupil->pages()->currentIndex() != 0;
    };
    QCOMPARE(leadsOff(), offered);

    pupil->start();
    // Only a way that Qt offers can tell anything here; the others lead nowhere even without a
    // drill.
    if (offered)
        QVERIFY(!leadsOff());
    // The drill must have survived the attempt: the example on display still takes an answer, and
    // the '+' of the next shows that no subtraction was switched to.
    pupil->type(QString::number(pupil->shownAnswer()));
    pupil->answer();
    QCOMPARE(pupil->caption("Label4"), "решено верно  1");
    QCOMPARE(pupil->shownExample()->sign, '+');

    // After the drill the way leads off again wherever Qt offers it, and nowhere else.
    pupil->finish();
    QCOMPARE(leadsOff(), offered);
}

void TestKeyboard::startLeavesTheFocusWithNoControl_data()
{
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<QStringList>("reached");
    // The names are reached one after another, a key press each; qt_tabwidget_tabbar is the name
    // QTabWidget itself gives its tab row.
    QTest::newRow("Tab") << true << QStringList { "qt_tabwidget_tabbar", "Edit1" };
    QTest::newRow("Shift+Tab") << false << QStringList { "Button3" };
}

void TestKeyboard::startLeavesTheFocusWithNoControl()
{
    QFETCH(bool, forwards);
    QFETCH(QStringList, reached);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));

    // A pupil on «Начать» presses Space, then Space again before looking.
    pupil->button("Button2")->setFocus(Qt::TabFocusReason);
    pupil->press(Qt::Key_Space);
    // With the focus on no control, the second Space has nothing to press. It must neither end the
    // drill nor count an answer, as the checks after it show.
    QCOMPARE(QApplication::focusWidget(), nullptr);
    pupil->press(Qt::Key_Space);
    QVERIFY(!pupil->button("Button2")->isEnabled());
    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");

    for (const QString& name : reached) {
        if (forwards)
            pupil->press(Qt::Key_Tab);
        else
            pupil->press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void TestKeyboard::undoCannotBringBackWhatAHandlerReplaced()
{
    QLineEdit* field = pupil->edit();
    pupil->start();
    pupil->type("12");
    // Answering empties the field from code. Undo must not bring the 12 back, or it could be
    // submitted a second time.
    pupil->answer();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), "");
    QVERIFY(!pupil->button("Button1")->isEnabled());
    // The caller owns the menu and has to delete it. Its first entry is Undo, which must be greyed
    // out just as the shortcut must do nothing.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QVERIFY(!menu->actions().constFirst()->isEnabled());

    // Finishing puts «ОТВЕТ» over the typed 3. Undo must not restore it, and the total stays 1
    // because the 3 was not submitted.
    pupil->type("3");
    pupil->finish();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), "ОТВЕТ");
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
}

void TestKeyboard::settingTheFieldToItsOwnTextChangesNothing()
{
    QLineEdit* field = pupil->edit();
    // Three characters from position 1 of «ОТВЕТ» are «ТВЕ», with the cursor at 1+3=4. A plain
    // QLineEdit::setText would drop the selection and move the cursor to the end, even for equal
    // text.
    field->setSelection(1, 3);
    QSignalSpy changes(field, &QLineEdit::textChanged);
    for (int finish = 0; finish < 2; ++finish) {
        pupil->finish();
        QCOMPARE(field->selectedText(), "ТВЕ");
        QCOMPARE(field->cursorPosition(), 4);
    }
    QCOMPARE(changes.count(), 0);
}

void TestKeyboard::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("total");
    QTest::newRow("Return on «Начать»")
        << "Button2" << int(Qt::Key_Return) << true << "всего примеров 0";
    QTest::newRow("keypad Enter on «Начать»")
        << "Button2" << int(Qt::Key_Enter) << true << "всего примеров 0";
    // One answer is given in the set-up and one by Return, hence 2; on «Закончить» the second
    // typed 5 is dropped and the total stays 1.
    QTest::newRow("Return on «Ответить»")
        << "Button1" << int(Qt::Key_Return) << true << "всего примеров 2";
    QTest::newRow("Return on «Закончить»")
        << "Button3" << int(Qt::Key_Return) << false << "всего примеров 1";
}

void TestKeyboard::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, running);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));

    // A drill one answer in, with something typed, unless the drill is still to start.
    if (button != "Button2") {
        pupil->start();
        pupil->type("5");
        pupil->answer();
        // «Ответить» is disabled while the field is empty, as it is after an answer, so something
        // has to be typed before Return can press it.
        pupil->type("5");
    }
    QPushButton* focused = pupil->button(qPrintable(button));
    focused->setFocus(Qt::TabFocusReason);
    pupil->press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(pupil->button("Button2")->isEnabled(), !running);
    QCOMPARE(pupil->edit()->text(), running ? "" : "ОТВЕТ");
    QTEST(pupil->caption("Label3"), "total");
}

namespace {

// Where the focus is left when a drill is over, and the pupil turns the page from there.
enum class Left { Nowhere, OnThePage };

} // namespace

void TestKeyboard::pageTurnedToWithNoControlFocusedFocusesItsFirst_data()
{
    QTest::addColumn<int>("finishKey");
    QTest::addColumn<Left>("left");
    QTest::addColumn<int>("page");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("focused");
    const int click = 0;
    const QList<std::pair<const char*, int>> finishes { { "Space", Qt::Key_Space },
        { "Return", Qt::Key_Return }, { "click", click } };
    for (const auto& [finish, key] : finishes) {
        // Starts a row with the finish key already in it, so each call below adds the other four
        // values in column order. It returns a reference because a QTestData cannot be copied.
        const auto row = [&](const char* way) -> QTestData& {
            return QTest::addRow("finish by %s, %s", finish, way) << key;
        };
        // Ctrl+Tab and Ctrl+Shift+Tab reach the tab widget only from a widget inside it.
        row("Ctrl+Tab to the modes") << Left::OnThePage << 0 << Route::CtrlTab << "mode";
        // The pages wrap round: going back from page 0 leads to page 2, the credits.
        row("Ctrl+Shift+Tab to the credits")
            << Left::OnThePage << 0 << Route::CtrlShiftTab << "Label2";
        row("Ctrl+Tab from the credits") << Left::OnThePage << 2 << Route::CtrlTab << "Edit1";
        row("Ctrl+Shift+Tab from the modes")
            << Left::OnThePage << 1 << Route::CtrlShiftTab << "Edit1";
        row("click on the credits' tab") << Left::Nowhere << 0 << Route::ClickOnCredits << "Label2";
        row("wheel to the modes") << Left::Nowhere << 0 << Route::WheelOnTabs << "mode";
    }
}

void TestKeyboard::pageTurnedToWithNoControlFocusedFocusesItsFirst()
{
    QFETCH(int, finishKey);
    QFETCH(Left, left);
    QFETCH(int, page);
    QFETCH(Route, route);
    QFETCH(QString, focused);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    // The chosen mode is not the first, so that the first item is not taken for it.
    pupil->chooseMode(3);
    pupil->start();
    if (finishKey) {
        pupil->button("Button3")->setFocus(Qt::TabFocusReason);
        pupil->press(finishKey);
    } else {
        pupil->finish();
    }
    QCOMPARE(pupil->button("Button2")->isEnabled(), true);
    pupil->showPage(page);
    // Left::Nowhere takes the focus away from whatever holds it. Otherwise the page widget itself
    // gets it, which lies inside the tab widget, so that Ctrl+Tab still reaches that.
    if (left == Left::Nowhere)
        QApplication::focusWidget()->clearFocus();
    else
        pupil->pages()->widget(page)->setFocus();

    Take(*pupil, route);
    QVERIFY(QApplication::focusWidget());
    // The mode items are told apart by position, not by object name: the focus must land on item
    // 3, the one chosen above.
    if (focused == "mode")
        QCOMPARE(QApplication::focusWidget(), pupil->modeItems().at(3));
    else
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
