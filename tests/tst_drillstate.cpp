// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drillstate.h"
#include "drill/statuslines.h"

#include <QTest>

namespace {
// The drill's strings are read as UTF-8, which lets them be compared with the Russian literals.
QString Q(const std::string& text) { return QString::fromStdString(text); }
} // namespace

// These tests work on the drill's state directly, with no window or clock: answers go in through
// Judge, times are passed as numbers, and the counts are read from the fields or from the status
// lines. Each test starts from a fresh TDrillState.
class TestDrillState : public QObject {
    Q_OBJECT

private slots:
    void judgesTextAgainstTheAnswer_data();
    void judgesTextAgainstTheAnswer();
    void judgesAgainstZeroBeforeAnyExample();
    void countsIntoTheStatusLines();
    void startZeroesCountsButKeepsTheExample();
    void elapsedSeconds_data();
    void elapsedSeconds();
    void timeLines();
};

// Only the exact decimal text of the answer is right. Several rows, such as "07" and "+7", would
// pass if the text were converted to a number before comparing. The column holds bytes, so a row
// can carry text that is not a plain C string.
void TestDrillState::judgesTextAgainstTheAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("entered");
    QTest::addColumn<bool>("right");

    QTest::newRow("7 is right") << 7 << QByteArray("7") << true;
    QTest::newRow("blank before") << 7 << QByteArray(" 7") << false;
    QTest::newRow("blank after") << 7 << QByteArray("7 ") << false;
    QTest::newRow("leading zero") << 7 << QByteArray("07") << false;
    QTest::newRow("plus sign") << 7 << QByteArray("+7") << false;
    QTest::newRow("empty") << 7 << QByteArray() << false;
    QTest::newRow("another number") << 7 << QByteArray("8") << false;
    // The length is given because the constructor would otherwise stop at the NUL and leave a
    // plain "7", which is right.
    QTest::newRow("digit with embedded NUL") << 7 << QByteArray("7\0", 2) << false;
    QTest::newRow("full-width digit") << 7 << QByteArray("７") << false;
    QTest::newRow("two digits right") << 93 << QByteArray("93") << true;
    QTest::newRow("only a prefix of 93") << 93 << QByteArray("9") << false;
    QTest::newRow("100 is right") << 100 << QByteArray("100") << true;
    QTest::newRow("0 is right") << 0 << QByteArray("0") << true;
    QTest::newRow("00 for 0") << 0 << QByteArray("00") << false;
    QTest::newRow("minus zero") << 0 << QByteArray("-0") << false;
    // 1 << 20 is 1048576 sevens, far beyond any integer type; the text must count as one wrong
    // answer.
    QTest::newRow("a megabyte of digits") << 7 << QByteArray(1 << 20, '7') << false;
}

void TestDrillState::judgesTextAgainstTheAnswer()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, entered);
    QFETCH(bool, right);

    TDrillState drill;
    drill.Current.Answer = answer;
    // The view takes its length from the array, so an embedded NUL and what follows it reach
    // Judge.
    drill.Judge(std::string_view(entered.constData(), std::size_t(entered.size())));

    // One call adds one to the total and one to exactly one of the other two counts.
    QCOMPARE(drill.Total, 1);
    QCOMPARE(drill.Right, right ? 1 : 0);
    QCOMPARE(drill.Wrong, right ? 0 : 1);
}

// A fresh state has the answer 0, so "0" is right even though no example was made.
void TestDrillState::judgesAgainstZeroBeforeAnyExample()
{
    TDrillState drill;
    drill.Judge("0");
    drill.Judge("ОТВЕТ");
    QCOMPARE(drill.Right, 1);
    QCOMPARE(drill.Wrong, 1);
    QCOMPARE(drill.Total, 2);
}

void TestDrillState::countsIntoTheStatusLines()
{
    TDrillState drill;
    drill.Start(0);
    drill.Current.Answer = 12;
    drill.Judge("12");
    drill.Judge("21");
    // An empty answer counts as well: three answers, one right and two wrong.
    drill.Judge("");

    QCOMPARE(Q(TotalLine(drill)), "всего примеров 3");
    QCOMPARE(Q(WrongLine(drill)), "решено с ошибкой 2");
    // The two blanks after "верно" are part of the text; the window's tally repeats them.
    QCOMPARE(Q(RightLine(drill)), "решено верно  1");
}

void TestDrillState::startZeroesCountsButKeepsTheExample()
{
    TDrillState drill;
    drill.Current.Answer = 5;
    drill.Current.Text = "2+3";
    drill.Judge("5");
    drill.Judge("4");
    // Judge has already counted two answers here, yet only Start sets the flag.
    QVERIFY(!drill.Started);
    drill.Start(1234);

    QVERIFY(drill.Started);
    QCOMPARE(drill.StartTicks, 1234u);
    QCOMPARE(Q(TotalLine(drill)), "всего примеров 0");
    QCOMPARE(Q(WrongLine(drill)), "решено с ошибкой 0");
    QCOMPARE(Q(RightLine(drill)), "решено верно  0");
    // Start leaves the example alone, so whoever starts a drill must make a new one separately.
    QCOMPARE(Q(drill.Current.Text), "2+3");
    QCOMPARE(drill.Current.Answer, 5);
}

// Times are unsigned 32-bit milliseconds, and the seconds are rounded down: 6999 - 5000 = 1999
// gives 1.
void TestDrillState::elapsedSeconds_data()
{
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("now");
    QTest::addColumn<uint>("seconds");

    QTest::newRow("at the start") << 5000u << 5000u << 0u;
    QTest::newRow("just under two seconds") << 5000u << 6999u << 1u;
    QTest::newRow("exactly a minute") << 5000u << 65000u << 60u;
    // 0xFFFFFC18 lies 1000 before the wrap, so unsigned subtraction from 1000 gives 2000 ms, or 2
    // seconds.
    QTest::newRow("across the wrap of the count") << 0xFFFFFC18u << 1000u << 2u;
    QTest::newRow("before the first start") << 0u << 3500u << 3u;
    // 0 - 1 wraps to 4294967295 ms, the largest difference there is, or 4294967 whole seconds.
    QTest::newRow("the longest span") << 1u << 0u << 4294967u;
}

void TestDrillState::elapsedSeconds()
{
    QFETCH(uint, start);
    QFETCH(uint, now);

    TDrillState drill;
    drill.StartTicks = start;
    // QTEST fetches the expected column itself and needs the same type on both sides, hence the
    // cast to uint.
    QTEST(uint(drill.ElapsedSeconds(now)), "seconds");
}

// The line at the start has no unit, and 60 seconds stay seconds rather than turning into a
// minute.
void TestDrillState::timeLines()
{
    QCOMPARE(Q(TimeAtStartLine()), "потрачено времени 0");
    QCOMPARE(Q(TimeLine(1)), "потрачено времени 1 сек");
    QCOMPARE(Q(TimeLine(60)), "потрачено времени 60 сек");
}

// Neither the state nor its lines need an application object, so none is created.
QTEST_APPLESS_MAIN(TestDrillState)
#include "tst_drillstate.moc"
