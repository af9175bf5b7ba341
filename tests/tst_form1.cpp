// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/formdriver.h"
#include "window/autosizelabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QTest>

namespace {

// The columns of the table of situations a pupil can see.
enum class Situation { StartedUp, RunningEmpty, RunningTyped, Finished };

// In page order. verifySituation compares the whole list at once, so a tab that came back in
// another position would fail as surely as a missing one.
const QStringList allTabs { "Главная", "Настройки", "О программе" };

} // namespace

// Each test plays a pupil: it sets the clock in pupil->now, types and clicks through the driver,
// then reads the captions back. verifySituation checks what must hold together in one situation;
// the test itself checks the counts and the time.
class TestForm1 : public QObject {
    Q_OBJECT

private:
    // Replaced for every test function and every data row, so counts, mode and clock settings
    // never carry over from one to the next.
    std::unique_ptr<FormDriver> pupil;

    void verifySituation(Situation situation);

private slots:
    void init() { pupil = std::make_unique<FormDriver>(); }
    // The old window goes before the next is built; with init alone, make_unique would construct
    // the new driver while the old one still lived.
    void cleanup() { pupil.reset(); }

    void startsUpAsDesigned();
    // Qt Test pairs this with the test by the _data suffix, so the two must be renamed together.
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
    void answeringWaitsForTheFirstStart();
    void eachModeMakesItsOwnExamples_data();
    void eachModeMakesItsOwnExamples();
    void tabsReturnInPageOrder();
    void menuIconIsTheWindowIcon();
};

void TestForm1::verifySituation(Situation situation)
{
    const bool running
        = situation == Situation::RunningEmpty || situation == Situation::RunningTyped;
    // The answer button follows the field, not the drill: it is enabled whenever the field holds
    // text, and the placeholder «ОТВЕТ» counts as text. Only RunningEmpty has an empty field.
    QCOMPARE(pupil->button("Button1")->isEnabled(), situation != Situation::RunningEmpty);
    QCOMPARE(pupil->button("Button2")->isEnabled(), !running);
    QVERIFY(pupil->button("Button3")->isEnabled());
    QCOMPARE(pupil->visibleTabs(), running ? QStringList { "Главная" } : allTabs);
    switch (situation) {
    case Situation::StartedUp:
        // The designed caption has a capital letter, while the one a finish writes has a small
        // one. That alone tells StartedUp from Finished here, as buttons, tabs and field agree.
        QCOMPARE(pupil->caption("Label1"), "Пример");
        QCOMPARE(pupil->edit()->text(), "ОТВЕТ");
        break;
    case Situation::Finished:
        QCOMPARE(pupil->caption("Label1"), "пример");
        QCOMPARE(pupil->edit()->text(), "ОТВЕТ");
        break;
    case Situation::RunningEmpty:
    case Situation::RunningTyped:
        // Which example is shown is not fixed, so the check asks only that an answer can be had
        // from it, and prints the caption if not.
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
    // The position is that of the frame, title bar included, while size() below is the area inside
    // the frame.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(321, 162));
    QCOMPARE(window.size(), QSize(737, 500));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(166, 202, 240));
    // One size only: menuIconIsTheWindowIcon asks for exactly this size and so compares unscaled
    // pixels.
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
    // PROJECT_VERSION comes from the build, so the credits have to follow it and not carry a
    // number of their own.
    QVERIFY(credits->text().contains(QStringLiteral("Версия %1.").arg(PROJECT_VERSION)));
    QVERIFY(
        credits->text().contains("Свободная программа, GNU GPL версии 3 или новее, без гарантий"));
#if defined(Q_OS_LINUX)
    // Where the licence text lies depends on the platform. One branch is compiled, and a platform
    // without a branch stops the build at the #error.
    QVERIFY(credits->text().contains("текст лицензии — в /usr/share/common-licenses/GPL-3."));
#elif defined(Q_OS_WIN)
    // The ZIP's and the installer's checks find the file there.
    QVERIFY(credits->text().contains("текст лицензии — в файле COPYING.txt рядом с программой. "
                                     "Программа использует Qt по лицензии GNU LGPL версии 3: её "
                                     "текст и где взять исходный код Qt — в папке licences."));
#elif defined(Q_OS_WASM)
    // The page's start-up code makes the link live.
    QVERIFY(credits->text().contains(
        "тексты лицензий, в том числе библиотеки Qt в ней (GNU LGPL версии 3), и исходный код — "
        "на странице <a href='licenses/'>«Лицензии»</a>."));
#else
#error "The credits name the licence's place on Linux, on Windows and in the browser only"
#endif
}

void TestForm1::controlsSitWhereTheFormPutsThem_data()
{
    QTest::addColumn<QString>("name");
    // In the parent's coordinates, as QWidget::geometry() gives them. A rectangle of zero size
    // means that only its top left corner is checked.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pointSize");

    // The Windows style frames the answer field more widely than the others, so there «ОТВЕТ»
    // does not fit the designed 81 pixels and the fitting rule widens the field (measured with
    // Tahoma, the face the program takes under wine 10: «ОТВЕТ» at 14 points is 59 pixels).
    const int answerFieldWidth = QApplication::style()->name() == "windowsvista" ? 90 : 81;

    // The page control keeps 8 points while every other row expects a larger size, so a control
    // that merely inherited its font would show up here.
    QTest::newRow("page control") << "PageControl1" << QRect(0, 0, 737, 500) << 8;
    QTest::newRow("answer field") << "Edit1" << QRect(256, 48, answerFieldWidth, 32) << 14;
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
    // QRect(104, 56, 0, 0) counts as empty, yet its topLeft() is still (104, 56), so the
    // self-sizing labels are held to their position alone.
    if (geometry.isEmpty())
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
    // pointSize() is -1 for a font set in pixels, so this also requires the size to be given in
    // points.
    QTEST(widget->font().pointSize(), "pointSize");
}

void TestForm1::modeListHoldsTheNineModes()
{
    // The position in this list is the mode number that chooseMode takes: 0 is the addition of
    // tens, 6 the times table.
    QStringList captions;
    for (QRadioButton* item : pupil->modeItems())
        captions << item->text();
    // The list stands in its own parentheses because the preprocessor would otherwise split it
    // into macro arguments at the commas.
    QCOMPARE(captions,
        (QStringList { "сложение круглых десятков", "вычитание круглых десятков",
            "сложение и вычитание круглых десятков", "сложение с переходом через разряд",
            "вычитание с переходом через разряд", "сложение и вычитание с переходом через разряд",
            "таблица умножения", "таблица умножения (деление)",
            "таблица умножения (умножение и деление)" }));
    // The first mode is the default, which is why tests that choose none may expect a plus sign.
    QVERIFY(pupil->modeItems().first()->isChecked());
}

void TestForm1::startZeroesTheCountsAndShowsAnExample()
{
    // The clock starts away from zero, so a time line that showed the clock itself instead of the
    // time since the start would not pass.
    pupil->now = 5000;
    pupil->start();

    verifySituation(Situation::RunningEmpty);
    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");
    QCOMPARE(pupil->caption("Label4"), "решено верно  0");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 0");
    // A start writes a bare 0; the «сек» appears once an answer or a finish has measured the time.
    QCOMPARE(pupil->caption("Label6"), "потрачено времени 0");
    QVERIFY(pupil->shownExample());
    QCOMPARE(pupil->shownExample()->sign, '+');
}

void TestForm1::answersAreCountedAndTimed()
{
    // QApplication::focusWidget() reports a widget only while the window is active, and the loop
    // below checks the focus after every answer.
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    pupil->now = 1000;
    pupil->start();

    struct Step {
        // A reading of the clock, not a duration: the expected seconds are (at - 1000) / 1000,
        // rounded down.
        std::uint32_t at;
        bool right;
        const char* total;
        const char* rightLine;
        const char* wrongLine;
        const char* time;
    };
    // Time runs from the start, not from the previous answer, and fractions are dropped: 2999
    // gives 1999 ms and so 1 second, while 61000 and 61500 give 60000 and 60500 ms, both 60
    // seconds.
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
        // Read before answering, since each answer brings a new example.
        const int answer = pupil->shownAnswer();
        pupil->type(QString::number(step.right ? answer : answer + 1));
        verifySituation(Situation::RunningTyped);
        // The clock moves before the click because the time line is worked out when the answer is
        // given.
        pupil->now = step.at;
        pupil->answer();

        QCOMPARE(pupil->caption("Label3"), step.total);
        QCOMPARE(pupil->caption("Label4"), step.rightLine);
        QCOMPARE(pupil->caption("Label5"), step.wrongLine);
        QCOMPARE(pupil->caption("Label6"), step.time);
        verifySituation(Situation::RunningEmpty);
        // The focus returns to the field so that the next answer can be typed at once.
        QCOMPARE(QApplication::focusWidget(), pupil->edit());
    }
}

void TestForm1::labelsFitTheirCaptionsAndKeepTheirPlace()
{
    pupil->start();
    // Twelve wrong answers take the count to two digits, so the caption grows after the label was
    // first fitted.
    for (int i = 0; i < 12; ++i) {
        pupil->type("12345");
        pupil->answer();
    }
    pupil->finish();
    for (auto* label : pupil->window().findChildren<AutoSizeLabel*>()) {
        QCOMPARE(label->size(), label->sizeHint());
        // Measured from the font as well, since a size hint that was itself too narrow would
        // satisfy the comparison above.
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
            qPrintable(label->objectName()));
    }
    // The label may grow but must keep the corner the form gave it.
    QCOMPARE(pupil->label("Label5")->pos(), QPoint(344, 320));
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 12");
}

// With no answer given, the finish itself has to bring the time line up to date: 3700 - 700 = 3000
// ms, 3 seconds.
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
    // The mode changes after the finish without a new start; the next answer must already bring an
    // example of the new mode.
    pupil->chooseMode(6);

    pupil->now = 11000;
    // The field holds the placeholder put there by the finish, so this click counts as a wrong
    // answer. The time still runs from the first start: 11000 - 1000 = 10000 ms.
    pupil->answer();

    QCOMPARE(pupil->caption("Label3"), "всего примеров 2");
    QCOMPARE(pupil->caption("Label4"), "решено верно  1");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
    QCOMPARE(pupil->caption("Label6"), "потрачено времени 10 сек");
    QVERIFY(pupil->shownExample());
    QCOMPARE(pupil->shownExample()->sign, '*');
    // Answering after a finish does not resume the drill: the start button stays enabled and all
    // tabs stay visible.
    QVERIFY(pupil->button("Button2")->isEnabled());
    QCOMPARE(pupil->visibleTabs(), allTabs);
}

void TestForm1::loneBlankIsAWrongAnswer()
{
    pupil->start();
    pupil->type(" ");
    // The blank is not trimmed away: the field counts as filled, so the answer can be given and is
    // judged wrong.
    QVERIFY(pupil->button("Button1")->isEnabled());
    pupil->answer();
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
    QCOMPARE(pupil->caption("Label4"), "решено верно  0");
}

void TestForm1::cyrillicIsAWrongAnswer()
{
    pupil->start();
    pupil->type("семь");
    // The field accepts any characters; whether they are right is decided only when the answer is
    // given.
    QCOMPARE(pupil->edit()->text(), "семь");
    pupil->answer();
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 1");
}

void TestForm1::keysInTheAnswerFieldDoNotAnswer()
{
    pupil->start();
    const QString example = pupil->caption("Label1");
    // The right answer is typed, so a key that did submit it would raise the total and be caught
    // below.
    pupil->type(QString::number(pupil->shownAnswer()));
    QTest::keyClick(pupil->edit(), Qt::Key_Return);
    // The keypad's Enter is a key of its own in Qt, distinct from Return, so both are tried.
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
    // Typing first enables the button; emptying the field has to disable it again.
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
    // A start that got through would zero the counts, so a total still at 1 shows that the click
    // was ignored.
    pupil->start();
    QCOMPARE(pupil->caption("Label3"), "всего примеров 1");
    verifySituation(Situation::RunningEmpty);
}

void TestForm1::answeringWaitsForTheFirstStart()
{
    // Reads the captions afresh at each call, so the same lambda serves before and after the
    // attempts to answer.
    const auto designCaptions = [this] {
        return QStringList { pupil->caption("Label1"), pupil->caption("Label3"),
            pupil->caption("Label4"), pupil->caption("Label5"), pupil->caption("Label6") };
    };
    const QStringList design = designCaptions();
    QVERIFY(QTest::qWaitForWindowActive(&pupil->window()));
    pupil->now = 3500;
    // The placeholder keeps this button enabled, so the press does reach the program; it is the
    // missing start that must make it do nothing.
    pupil->button("Button1")->setFocus();
    pupil->press(Qt::Key_Space);
    // An answer that counts moves the focus to the field; one that is ignored leaves it on the
    // button.
    QCOMPARE(QApplication::focusWidget(), pupil->button("Button1"));
    pupil->answer();
    QCOMPARE(designCaptions(), design);
    verifySituation(Situation::StartedUp);

    // A finish before any start shows the zeroed counts, and answering still waits.
    pupil->finish();
    pupil->answer();
    verifySituation(Situation::Finished);
    QCOMPARE(pupil->caption("Label3"), "всего примеров 0");
    QCOMPARE(pupil->caption("Label5"), "решено с ошибкой 0");
}

void TestForm1::eachModeMakesItsOwnExamples_data()
{
    QTest::addColumn<int>("mode");
    // The signs the mode may show, one character each. Every example must use one of them, and
    // each must turn up at least once.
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
    // Enough draws to see both signs of a mixed mode: were they equally likely, 60 examples in a
    // row with the same sign would have a chance of 1 in 2^59.
    for (int i = 0; i < 60; ++i) {
        const auto shown = pupil->shownExample();
        // The test for an example comes first, as the sign can be read only if there is one.
        QVERIFY2(shown && signs.contains(shown->sign), qPrintable(pupil->caption("Label1")));
        const QChar sign = shown->sign;
        if (!seen.contains(sign))
            seen += sign;
        pupil->type(QString::number(pupil->shownAnswer()));
        pupil->answer();
    }
    // Every sign seen is known to be allowed and is kept once, so equal lengths mean that the two
    // sets are the same.
    QCOMPARE(seen.size(), signs.size());
    // Exactly 60, as the second start zeroed the counts and each example was answered right once.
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
    // The page names do not follow the page order: the third page is TabSheet1 and the second
    // TabSheet2.
    QCOMPARE(pupil->pages()->currentWidget()->objectName(), "TabSheet1");
    pupil->showPage(1);
    QCOMPARE(pupil->pages()->currentWidget()->objectName(), "TabSheet2");
}

void TestForm1::menuIconIsTheWindowIcon()
{
    // The desktop menu's picture is a copy of the window's; they must not drift apart.
    const QImage menu = QImage(MENU_ICON).convertToFormat(QImage::Format_ARGB32);
    // A picture that is absent or cannot be read gives a null image; the message then names its
    // path.
    QVERIFY2(!menu.isNull(), MENU_ICON);
    const QImage window = pupil->window().windowIcon().pixmap(QSize(32, 32)).toImage();
    // QImage counts images of different formats as unequal even when they look alike, so both are
    // brought to one format first.
    QCOMPARE(menu, window.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
