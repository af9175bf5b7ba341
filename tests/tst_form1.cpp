// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "autosizelabel.h"
#include "formdriver.h"
#include "toolkittranslations.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The columns of the table of situations a pupil can see.
enum class Situation { StartedUp, RunningEmpty, RunningTyped, Finished };

const QStringList allTabs { "Главная", "Настройки", "О программе" };

} // namespace

Q_DECLARE_METATYPE(Situation)

class TestForm1 : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FormDriver> pupil;

    void verifySituation(Situation situation);

private slots:
    void initTestCase() { InstallToolkitTranslations(*qApp); }
    void init() { pupil = std::make_unique<FormDriver>(); }
    void cleanup() { pupil.reset(); }

    void startsUpAsDesigned();
    void controlsSitWhereTheFormPutsThem_data();
    void controlsSitWhereTheFormPutsThem();
    void modeListHoldsTheNineModes();
    void startZeroesTheCountsAndShowsAnExample();
    void answersAreCountedAndTimed();
    void labelsFitTheirCaptionsAndKeepTheirPlace();
    void finishRightAfterStart();
    void answeringAfterFinishCountsIntoTheSameTotals();
    void loneBlankIsAWrongAnswer();
    void cyrillicIsAWrongAnswer();
    void keysInTheAnswerFieldDoNotAnswer();
    void disabledAnswerButtonTakesNoClick();
    void startCannotBePressedTwice();
    void answeringBeforeTheFirstStart();
    void eachModeMakesItsOwnExamples_data();
    void eachModeMakesItsOwnExamples();
    void tabsReturnInPageOrder();
    void screenReaderReadsWhatThePupilSees();
    void menuIconIsTheWindowIcon();
    void textsShowWhole_data();
    void textsShowWhole();
    void tabKeyGoesThroughTheControlsInOrder();
    void hiddenPagesStayOutOfReach_data();
    void hiddenPagesStayOutOfReach();
    void startLeavesTheFocusWithNoControl_data();
    void startLeavesTheFocusWithNoControl();
    void undoCannotBringBackWhatAHandlerReplaced();
    void settingTheFieldToItsOwnTextChangesNothing();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void toolkitTextsAreRussian();
    void tabCaptionsStayBlackOnTheSkyBlue_data();
    void tabCaptionsStayBlackOnTheSkyBlue();
};

void TestForm1::verifySituation(Situation situation)
{
    const bool running
        = situation == Situation::RunningEmpty || situation == Situation::RunningTyped;
    QCOMPARE(pupil->button("Button1")->isEnabled(), situation != Situation::RunningEmpty);
    QCOMPARE(pupil->button("Button2")->isEnabled(), !running);
    QVERIFY(pupil->button("Button3")->isEnabled());
    QCOMPARE(pupil->visibleTabs(), running ? QStringList { "Главная" } : allTabs);
    switch (situation) {
    case Situation::StartedUp:
        QCOMPARE(pupil->caption("Label1"), "Пример");
        QCOMPARE(pupil->edit()->text(), "ОТВЕТ");
        break;
    case Situation::Finished:
        QCOMPARE(pupil->caption("Label1"), "пример");
        QCOMPARE(pupil->edit()->text(), "ОТВЕТ");
        break;
    case Situation::RunningEmpty:
    case Situation::RunningTyped:
        QVERIFY2(pupil->shownAnswer() >= 0, qPrintable(pupil->caption("Label1")));
        QCOMPARE(pupil->edit()->text().isEmpty(), situation == Situation::RunningEmpty);
        break;
    }
}

void TestForm1::startsUpAsDesigned()
{
    TForm1& window = pupil->window();
    QCOMPARE(window.objectName(), "Form1");
    QCOMPARE(window.windowTitle(), "Цифрянка");
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(321, 162));
    QCOMPARE(window.size(), QSize(737, 500));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(166, 202, 240));
    QCOMPARE(window.windowIcon().availableSizes(), QList<QSize> { QSize(32, 32) });
    QCOMPARE(pupil->pages()->currentIndex(), 0);
    verifySituation(Situation::StartedUp);

    QCOMPARE(pupil->caption("Label3"), "Всего");
    QCOMPARE(pupil->caption("Label4"), "Верно");
    QCOMPARE(pupil->caption("Label5"), "Ошибок");
    QCOMPARE(pupil->caption("Label6"), "Время");
    QCOMPARE(pupil->button("Button1")->text(), "Ответить");
    QCOMPARE(pupil->button("Button2")->text(), "Начать");
    QCOMPARE(pupil->button("Button3")->text(), "Закончить");
    QCOMPARE(pupil->child<QGroupBox>("RadioGroup1")->title(), "Настройки");
    for (QPushButton* button : window.findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));

    QLabel* credits = pupil->label("Label2");
    QVERIFY(credits->wordWrap());
    QVERIFY(credits->text().contains("ученик"));
    QVERIFY(credits->text().contains("Руководитель"));
}

void TestForm1::controlsSitWhereTheFormPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pointSize");

    QTest::newRow("page control") << "PageControl1" << QRect(0, 0, 737, 500) << 8;
    QTest::newRow("answer field") << "Edit1" << QRect(256, 48, 81, 32) << 14;
    QTest::newRow("answer button") << "Button1" << QRect(368, 48, 121, 41) << 14;
    QTest::newRow("start button") << "Button2" << QRect(240, 112, 113, 41) << 14;
    QTest::newRow("finish button") << "Button3" << QRect(568, 48, 145, 41) << 14;
    QTest::newRow("mode list") << "RadioGroup1" << QRect(48, 32, 513, 361) << 14;
    QTest::newRow("credits") << "Label2" << QRect(0, 0, 633, 193) << 14;
    // Labels that fit their text: only where they start is fixed.
    QTest::newRow("example") << "Label1" << QRect(104, 56, 0, 0) << 20;
    QTest::newRow("total line") << "Label3" << QRect(344, 224, 0, 0) << 18;
    QTest::newRow("right line") << "Label4" << QRect(344, 272, 0, 0) << 18;
    QTest::newRow("wrong line") << "Label5" << QRect(344, 320, 0, 0) << 18;
    QTest::newRow("time line") << "Label6" << QRect(344, 392, 0, 0) << 18;
}

void TestForm1::controlsSitWhereTheFormPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    auto* widget = pupil->window().findChild<QWidget*>(name);
    QVERIFY(widget);
    if (geometry.isEmpty())
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
    QTEST(widget->font().pointSize(), "pointSize");
}

void TestForm1::modeListHoldsTheNineModes()
{
    QStringList captions;
    for (QRadioButton* item : pupil->modeItems())
        captions << item->text();
    QCOMPARE(captions,
        (QStringList { "сложение круглых десятков", "вычитание круглых десятков",
            "сложение и вычитание круглых десятков", "сложение с переходом через разряд",
            "вычитание с переходом через разряд", "сложение и вычитание с переходом через разряд",
            "таблица умножения", "таблица умножения (деление)",
            "таблица умножения (умножение и деление)" }));
    QVERIFY(pupil->modeItems().first()->isChecked());
}

void TestForm1::startZeroesTheCountsAndShowsAnExample()
{
    pupil->now = 5000;
    pupil->start();

    verifySituation(Situation::RunningEmpty);
    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");
    QCOMPARE(pupil->caption("Label4"), "решено верно  0");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 0");
    QCOMPARE(pupil->caption("Label6"), "потрачено времени 0");
    QVERIFY(pupil->shownExample());
    QCOMPARE(pupil->shownExample()->sign, '+');
}

void TestForm1::answersAreCountedAndTimed()
{
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    pupil->now = 1000;
    pupil->start();

    struct Step {
        std::uint32_t at;
        bool right;
        const char* total;
        const char* rightLine;
        const char* wrongLine;
        const char* time;
    };
    const Step steps[] = {
        { 2999, true, "всего примеров 1", "решено верно  1", "решено с ошибкой 0",
            "потрачено времени 1 сек" },
        { 61000, false, "всего примеров 2", "решено верно  1", "решено с ошибкой 1",
            "потрачено времени 60 сек" },
        { 61500, false, "всего примеров 3", "решено верно  1", "решено с ошибкой 2",
            "потрачено времени 60 сек" },
        { 125000, true, "всего примеров 4", "решено верно  2", "решено с ошибкой 2",
            "потрачено времени 124 сек" },
    };
    for (const Step& step : steps) {
        const int answer = pupil->shownAnswer();
        pupil->type(QString::number(step.right ? answer : answer + 1));
        verifySituation(Situation::RunningTyped);
        pupil->now = step.at;
        pupil->answer();

        QCOMPARE(pupil->caption("Label3"), step.total);
        QCOMPARE(pupil->caption("Label4"), step.rightLine);
        QCOMPARE(pupil->caption("Label5"), step.wrongLine);
        QCOMPARE(pupil->caption("Label6"), step.time);
        verifySituation(Situation::RunningEmpty);
        QCOMPARE(QApplication::focusWidget(), pupil->edit());
    }
}

void TestForm1::labelsFitTheirCaptionsAndKeepTheirPlace()
{
    pupil->start();
    for (int i = 0; i < 12; ++i) {
        pupil->type("12345");
        pupil->answer();
    }
    pupil->finish();
    for (auto* label : pupil->window().findChildren<AutoSizeLabel*>()) {
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
            qPrintable(label->objectName()));
    }
    QCOMPARE(pupil->label("Label5")->pos(), QPoint(344, 320));
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 12");
}

void TestForm1::finishRightAfterStart()
{
    pupil->now = 700;
    pupil->start();
    pupil->now = 3700;
    pupil->finish();

    verifySituation(Situation::Finished);
    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");
    QCOMPARE(pupil->caption("Label4"), "решено верно  0");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 0");
    QCOMPARE(pupil->caption("Label6"), "потрачено времени 3 сек");
}

void TestForm1::answeringAfterFinishCountsIntoTheSameTotals()
{
    pupil->now = 1000;
    pupil->start();
    pupil->type(QString::number(pupil->shownAnswer()));
    pupil->answer();
    pupil->finish();
    pupil->chooseMode(6);

    pupil->now = 11000;
    pupil->answer();

    QCOMPARE(pupil->caption("Label3"), "всего примеров 2");
    QCOMPARE(pupil->caption("Label4"), "решено верно  1");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
    QCOMPARE(pupil->caption("Label6"), "потрачено времени 10 сек");
    QVERIFY(pupil->shownExample());
    QCOMPARE(pupil->shownExample()->sign, '*');
    QVERIFY(pupil->button("Button2")->isEnabled());
    QCOMPARE(pupil->visibleTabs(), allTabs);
}

void TestForm1::loneBlankIsAWrongAnswer()
{
    pupil->start();
    pupil->type(" ");
    QVERIFY(pupil->button("Button1")->isEnabled());
    pupil->answer();
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
    QCOMPARE(pupil->caption("Label4"), "решено верно  0");
}

void TestForm1::cyrillicIsAWrongAnswer()
{
    pupil->start();
    pupil->type("семь");
    QCOMPARE(pupil->edit()->text(), "семь");
    pupil->answer();
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
}

void TestForm1::keysInTheAnswerFieldDoNotAnswer()
{
    pupil->start();
    const QString example = pupil->caption("Label1");
    pupil->type(QString::number(pupil->shownAnswer()));
    QTest::keyClick(pupil->edit(), Qt::Key_Return);
    QTest::keyClick(pupil->edit(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(pupil->edit(), Qt::Key_Escape);

    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");
    QCOMPARE(pupil->caption("Label1"), example);
    verifySituation(Situation::RunningTyped);
}

void TestForm1::disabledAnswerButtonTakesNoClick()
{
    pupil->start();
    pupil->type("4");
    pupil->clearAnswerField();
    verifySituation(Situation::RunningEmpty);
    pupil->answer();
    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");
}

void TestForm1::startCannotBePressedTwice()
{
    pupil->start();
    pupil->type("x");
    pupil->answer();
    pupil->start();
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
    verifySituation(Situation::RunningEmpty);
}

void TestForm1::answeringBeforeTheFirstStart()
{
    // The zeroed example expects 0, and the time counts from the program's start.
    pupil->now = 3500;
    pupil->answer();
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
    QCOMPARE(pupil->caption("Label6"), "потрачено времени 3 сек");
    QVERIFY(pupil->shownAnswer() >= 0);

    // Now 0 is judged against the example made by that answer, no longer the zeroed one;
    // finish keeps it, though it no longer shows it.
    const bool zeroIsRight = pupil->shownAnswer() == 0;
    pupil->finish();
    pupil->edit()->setText("0");
    pupil->answer();
    QCOMPARE(pupil->caption("Label4"), zeroIsRight ? "решено верно  1" : "решено верно  0");
    QCOMPARE(pupil->caption("Label3"), "всего примеров 2");
}

void TestForm1::eachModeMakesItsOwnExamples_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("signs");
    QTest::newRow("tens addition") << 0 << "+";
    QTest::newRow("tens subtraction") << 1 << "-";
    QTest::newRow("tens mixed") << 2 << "+-";
    QTest::newRow("carry addition") << 3 << "+";
    QTest::newRow("borrow subtraction") << 4 << "-";
    QTest::newRow("carry mixed") << 5 << "+-";
    QTest::newRow("times table") << 6 << "*";
    QTest::newRow("division") << 7 << ":";
    QTest::newRow("times mixed") << 8 << "*:";
}

void TestForm1::eachModeMakesItsOwnExamples()
{
    QFETCH(int, mode);
    QFETCH(QString, signs);

    // A drill in the default mode first, so the new mode is taken up after a finish.
    pupil->start();
    pupil->finish();
    pupil->chooseMode(mode);
    pupil->start();
    QString seen;
    for (int i = 0; i < 60; ++i) {
        const auto shown = pupil->shownExample();
        QVERIFY2(shown && signs.contains(shown->sign), qPrintable(pupil->caption("Label1")));
        const QChar sign = shown->sign;
        if (!seen.contains(sign))
            seen += sign;
        pupil->type(QString::number(pupil->shownAnswer()));
        pupil->answer();
    }
    QCOMPARE(seen.size(), signs.size());
    QCOMPARE(pupil->caption("Label4"), "решено верно  60");
}

void TestForm1::tabsReturnInPageOrder()
{
    pupil->start();
    QCOMPARE(pupil->visibleTabs(), QStringList { "Главная" });
    QCOMPARE(pupil->pages()->currentIndex(), 0);
    pupil->finish();
    QCOMPARE(pupil->visibleTabs(), allTabs);
    pupil->showPage(2);
    QCOMPARE(pupil->pages()->currentWidget()->objectName(), "TabSheet1");
    pupil->showPage(1);
    QCOMPARE(pupil->pages()->currentWidget()->objectName(), "TabSheet2");
}

void TestForm1::screenReaderReadsWhatThePupilSees()
{
    pupil->start();
    pupil->type("5");
    pupil->answer();
    for (const char* name : { "Label1", "Label3", "Label4", "Label5", "Label6" }) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pupil->label(name));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), pupil->caption(name));
        QVERIFY(!reader->state().invisible);
    }
    for (const char* name : { "Button1", "Button2", "Button3" }) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pupil->button(name));
        QCOMPARE(reader->role(), QAccessible::Button);
        QCOMPARE(reader->text(QAccessible::Name), pupil->button(name)->text());
    }
    pupil->type("42");
    QCOMPARE(QAccessible::queryAccessibleInterface(pupil->edit())->text(QAccessible::Value), "42");
}

void TestForm1::menuIconIsTheWindowIcon()
{
    // The desktop menu's picture is a copy of the window's; they must not drift apart.
    const QString menuIcon = QFINDTESTDATA("../data/io.github.tsifryanka.Tsifryanka.png");
    QVERIFY(!menuIcon.isEmpty());
    const QImage menu = QImage(menuIcon).convertToFormat(QImage::Format_ARGB32);
    const QImage window = pupil->window().windowIcon().pixmap(QSize(32, 32)).toImage();
    QCOMPARE(menu, window.convertToFormat(QImage::Format_ARGB32));
}

void TestForm1::textsShowWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");

    for (const char* button : { "Button1", "Button2", "Button3" })
        QTest::newRow(button) << button << QString();
    for (int mode = 0; mode < 9; ++mode)
        QTest::addRow("mode %d", mode) << QStringLiteral("mode %1").arg(mode) << QString();
    QTest::newRow("mode list title") << "RadioGroup1" << QString();
    for (int tab = 0; tab < 3; ++tab)
        QTest::addRow("tab %d", tab) << QStringLiteral("tab %1").arg(tab) << QString();
    QTest::newRow("answer field") << "Edit1" << QString();
    QTest::newRow("credits") << "Label2" << QString();
    // The labels with the captions of the design and the longest that a long drill brings.
    const std::pair<const char*, const char*> captions[] = { { "Label1", "Пример" },
        { "Label1", "пример" }, { "Label1", "100:10" }, { "Label3", "Всего" },
        { "Label4", "Верно" }, { "Label5", "Ошибок" }, { "Label6", "Время" },
        { "Label3", "всего примеров 99999" }, { "Label4", "решено верно  99999" },
        { "Label5", "решено с ошибкой 99999" }, { "Label6", "потрачено времени 99999 сек" } };
    for (const auto& [label, caption] : captions)
        QTest::addRow("%s «%s»", label, caption) << label << QString::fromUtf8(caption);
}

void TestForm1::textsShowWhole()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    qInfo("face: %s", qPrintable(QFontInfo(pupil->window().font()).family()));

    QTabBar* tabs = pupil->pages()->tabBar();
    const auto within = [](const QWidget* widget) {
        return widget->parentWidget()->rect().contains(widget->geometry());
    };
    if (control.startsWith("tab ")) {
        const int tab = control.mid(4).toInt();
        QVERIFY(tabs->rect().contains(tabs->tabRect(tab)));
        QVERIFY(
            tabs->tabRect(tab).width() > tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
        // Tabs are squeezed, and their captions elided, only when the row is short of room.
        QVERIFY(tabs->width() >= tabs->sizeHint().width());
        QVERIFY(within(tabs));
        return;
    }
    if (control.startsWith("mode ")) {
        pupil->showPage(1);
        QRadioButton* item = pupil->modeItems().at(control.mid(5).toInt());
        QVERIFY(item->width() >= item->sizeHint().width());
        QVERIFY(within(item));
        QVERIFY(within(item->parentWidget()));
        return;
    }
    pupil->showPage(control == "RadioGroup1" ? 1 : control == "Label2" ? 2 : 0);
    QWidget* widget = pupil->child<QWidget>(qPrintable(control));
    QVERIFY2(within(widget), qPrintable(control));
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(button->width() >= button->sizeHint().width());
        QVERIFY(button->height() >= button->sizeHint().height());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QVERIFY(group->width() >= group->minimumSizeHint().width());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A text too long for its field scrolls: going to its end moves it under the cursor.
        edit->setCursorPosition(0);
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        edit->end(false);
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        QCOMPARE(end - start, edit->fontMetrics().horizontalAdvance(edit->text()));
        QVERIFY(end < edit->width());
    } else if (auto* label = qobject_cast<AutoSizeLabel*>(widget)) {
        label->setCaption(caption);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
        QVERIFY(label->height() >= label->fontMetrics().height());
        QVERIFY2(
            within(label), qPrintable(QStringLiteral("ends at %1").arg(label->geometry().right())));
    } else if (auto* credits = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(credits->width(), 633);
        QVERIFY(credits->height() >= credits->heightForWidth(credits->width()));
    }
}

void TestForm1::tabKeyGoesThroughTheControlsInOrder()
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
    for (QWidget* expected : QList<QWidget*>(order.rbegin() + 1, order.rend())) {
        pupil->press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

namespace {

enum class Route { CtrlTab, CtrlShiftTab, CtrlPageDown, CtrlPageUp, ArrowOnTabs, WheelOnTabs };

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
    }
}

} // namespace

void TestForm1::hiddenPagesStayOutOfReach_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("Ctrl+Tab") << Route::CtrlTab;
    QTest::newRow("Ctrl+Shift+Tab") << Route::CtrlShiftTab;
    QTest::newRow("Ctrl+PageDown") << Route::CtrlPageDown;
    QTest::newRow("Ctrl+PageUp") << Route::CtrlPageUp;
    QTest::newRow("arrow on the tab row") << Route::ArrowOnTabs;
    QTest::newRow("wheel over the tab row") << Route::WheelOnTabs;
}

void TestForm1::hiddenPagesStayOutOfReach()
{
    QFETCH(Route, route);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    // Each way starts from «Закончить», where the focus is once a drill is over. Some ways
    // are only offered by later Qt releases; what matters is that a drill closes each one.
    const auto leadsOff = [&] {
        pupil->showPage(0);
        pupil->button("Button3")->setFocus(Qt::TabFocusReason);
        Take(*pupil, route);
        return pupil->pages()->currentIndex() != 0;
    };
    const bool offered = leadsOff();
    if (!offered)
        qInfo("this way does not switch pages in Qt %s", qVersion());

    pupil->start();
    QVERIFY(!leadsOff());
    pupil->type(QString::number(pupil->shownAnswer()));
    pupil->answer();
    QCOMPARE(pupil->caption("Label4"), "решено верно  1");
    QCOMPARE(pupil->shownExample()->sign, '+');

    pupil->finish();
    QCOMPARE(leadsOff(), offered);
}

void TestForm1::startLeavesTheFocusWithNoControl_data()
{
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<QStringList>("reached");
    QTest::newRow("Tab") << true << QStringList { "qt_tabwidget_tabbar", "Edit1" };
    QTest::newRow("Shift+Tab") << false << QStringList { "Button3" };
}

void TestForm1::startLeavesTheFocusWithNoControl()
{
    QFETCH(bool, forwards);
    QFETCH(QStringList, reached);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));

    // A pupil on «Начать» presses Space, then Space again before looking.
    pupil->button("Button2")->setFocus(Qt::TabFocusReason);
    pupil->press(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    pupil->press(Qt::Key_Space);
    verifySituation(Situation::RunningEmpty);

    for (const QString& name : reached) {
        if (forwards)
            pupil->press(Qt::Key_Tab);
        else
            pupil->press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void TestForm1::undoCannotBringBackWhatAHandlerReplaced()
{
    QLineEdit* field = pupil->edit();
    pupil->start();
    pupil->type("12");
    pupil->answer();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), "");
    QVERIFY(!pupil->button("Button1")->isEnabled());
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QVERIFY(!menu->actions().constFirst()->isEnabled());

    pupil->type("3");
    pupil->finish();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), "ОТВЕТ");
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
}

void TestForm1::settingTheFieldToItsOwnTextChangesNothing()
{
    QLineEdit* field = pupil->edit();
    field->setSelection(1, 3);
    QSignalSpy changes(field, &QLineEdit::textChanged);
    for (int finish = 0; finish < 2; ++finish) {
        pupil->finish();
        QCOMPARE(field->selectedText(), "ТВЕ");
        QCOMPARE(field->cursorPosition(), 4);
    }
    QCOMPARE(changes.count(), 0);
}

void TestForm1::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Situation>("after");
    QTest::addColumn<QString>("total");
    QTest::newRow("Return on «Начать»")
        << "Button2" << int(Qt::Key_Return) << Situation::RunningEmpty << "всего примеров 0";
    QTest::newRow("keypad Enter on «Начать»")
        << "Button2" << int(Qt::Key_Enter) << Situation::RunningEmpty << "всего примеров 0";
    QTest::newRow("Return on «Ответить»")
        << "Button1" << int(Qt::Key_Return) << Situation::RunningEmpty << "всего примеров 2";
    QTest::newRow("Return on «Закончить»")
        << "Button3" << int(Qt::Key_Return) << Situation::Finished << "всего примеров 1";
}

void TestForm1::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Situation, after);
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));

    // A drill one answer in, with something typed, unless the drill is still to start.
    if (button != "Button2") {
        pupil->start();
        pupil->type("5");
        pupil->answer();
        pupil->type("5");
    }
    QPushButton* focused = pupil->button(qPrintable(button));
    focused->setFocus(Qt::TabFocusReason);
    pupil->press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    verifySituation(after);
    QTEST(pupil->caption("Label3"), "total");
}

void TestForm1::toolkitTextsAreRussian()
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFile::exists(translations + "/qtbase_ru.qm"),
        "Qt's Russian translations (qt6-translations-l10n) are not installed");
    const std::unique_ptr<QMenu> menu(pupil->edit()->createStandardContextMenu());
    QStringList items;
    // After a tab comes the shortcut, written in key names.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY(items.size() >= 7);
    for (const QString& item : items)
        QVERIFY2(!item.contains(QRegularExpression("[A-Za-z]")), qPrintable(items.join(", ")));
}

namespace {

// The relative luminance of a colour, as contrast is measured for readability.
double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

// The contrast between the commonest colour of an area, its background, and the colour
// furthest from it, the strokes of its text.
double TextContrast(const QImage& area)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    QRgb background = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[background])
            background = it.key();
    const double back = Luminance(background);
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double stroke = Luminance(it.key());
        best = std::max(best, (std::max(back, stroke) + 0.05) / (std::min(back, stroke) + 0.05));
    }
    return best;
}

} // namespace

// Some desktop styles draw no shape behind a tab, so its caption lies on the window itself.
class ShapelessTabsStyle : public QProxyStyle {
public:
    ShapelessTabsStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    { }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element != CE_TabBarTabShape)
            QProxyStyle::drawControl(element, option, painter, widget);
    }
};

void TestForm1::tabCaptionsStayBlackOnTheSkyBlue_data()
{
    QTest::addColumn<bool>("shapelessTabs");
    QTest::newRow("tabs drawn as shapes") << false;
    QTest::newRow("tabs drawn on the window") << true;
}

void TestForm1::tabCaptionsStayBlackOnTheSkyBlue()
{
    QFETCH(bool, shapelessTabs);
    // A desktop with a dark colour scheme: light text on dark controls.
    const QPalette desktop = QApplication::palette();
    QPalette dark;
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
        dark.setColor(role, QColor(45, 45, 45));
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    if (shapelessTabs)
        QApplication::setStyle(new ShapelessTabsStyle);
    pupil = std::make_unique<FormDriver>();

    QTabBar* tabs = pupil->pages()->tabBar();
    const QImage row = tabs->grab().toImage();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(desktop);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const double contrast = TextContrast(row.copy(tabs->tabRect(tab)));
        QVERIFY2(contrast >= 4.5,
            qPrintable(QStringLiteral("«%1»: contrast %2").arg(tabs->tabText(tab)).arg(contrast)));
    }
    // The pages themselves keep the desktop's colours.
    QCOMPARE(pupil->label("Label3")->palette().color(QPalette::WindowText), QColor(230, 230, 230));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
