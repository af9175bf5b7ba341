// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/clockseededrandom.h"
#include "exercise/modes.h"
#include "tests/support/scriptedrandom.h"
#include "tests/support/shownexample.h"

#include <QTest>
#include <cmath>

using Draws = QList<int>;

namespace {

// An example that does not read back gets no sign, and so keeps no rule.
ShownExample Shown(const TExercise& exercise)
{
    return ReadExample(QString::fromStdString(exercise.Text)).value_or(ShownExample {});
}

} // namespace

// The scripted tests feed GenerateExercise a fixed list of draws and pin both the example and the
// order of its requests; the sampling tests let it run on a working source and judge many examples
// by rule or by count. A slot ending in _data fills the table whose rows Qt Test feeds to the slot
// of the same name.
class TestGenerators : public QObject {
    Q_OBJECT

private slots:
    void scriptedDraws_data();
    void scriptedDraws();
    void unknownModeMakesNothing_data();
    void unknownModeMakesNothing();
    void captionsInListOrder();
    void realSourceKeepsEachModesRule_data();
    void realSourceKeepsEachModesRule();
    void mixedModesSplitEvenly_data();
    void mixedModesSplitEvenly();
    void stillClockLeavesPairApartFromSign();
};

// Each row is a complete script. Since scriptedDraws also fails on leftover draws, a row must list
// exactly as many draws as its trace has bounds.
void TestGenerators::scriptedDraws_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("answer");
    // What the generator asked of the source: R for a reseed, then each draw's bound.
    QTest::addColumn<QString>("trace");

    // Tens: the draws are tens digits.
    QTest::newRow("tens 0+0") << 0 << Draws { 0, 0 } << "0+0" << 0 << 0 << 0 << "R 10 10";
    QTest::newRow("tens sum of exactly 100 kept")
        << 0 << Draws { 5, 5 } << "50+50" << 50 << 50 << 100 << "R 10 10";
    // 60+50 and 90+90 are both over 100, so two pairs are thrown away before 3 and 4 give 70. The
    // lone R shows that a redraw goes on without a new seed.
    QTest::newRow("tens sum of 110 and 180 redrawn")
        << 0 << Draws { 6, 5, 9, 9, 3, 4 } << "30+40" << 30 << 40 << 70 << "R 10 10 10 10 10 10";
    QTest::newRow("tens difference of 0 kept")
        << 1 << Draws { 9, 9 } << "90-90" << 90 << 90 << 0 << "R 10 10";
    QTest::newRow("tens negative difference redrawn")
        << 1 << Draws { 2, 3, 3, 2 } << "30-20" << 30 << 20 << 10 << "R 10 10 10 10";
    QTest::newRow("tens mixed, choice 1 subtracts")
        << 2 << Draws { 5, 2, 1 } << "50-20" << 50 << 20 << 30 << "R 10 10 2";
    QTest::newRow("tens mixed, choice 0 adds")
        << 2 << Draws { 5, 2, 0 } << "50+20" << 50 << 20 << 70 << "R 10 10 2";
    // 20-50 is rejected after the choice has been made. The single 2 in the trace shows that the
    // sign stays fixed while pairs are redrawn; choosing again each time would favour addition,
    // which accepts 64 of the 100 digit pairs against 55 for subtraction.
    QTest::newRow("tens mixed, subtraction redrawn without a new choice")
        << 2 << Draws { 2, 5, 1, 7, 5 } << "70-50" << 70 << 50 << 20 << "R 10 10 2 10 10";
    QTest::newRow("tens mixed, addition redrawn without a new choice")
        << 2 << Draws { 6, 5, 0, 1, 1 } << "10+10" << 10 << 10 << 20 << "R 10 10 2 10 10";

    // Carrying and borrowing: the draws are the numbers themselves.
    QTest::newRow("carry of one-digit numbers")
        << 3 << Draws { 7, 5 } << "7+5" << 7 << 5 << 12 << "R 101 101";
    QTest::newRow("carry rejects 50+40 and 0+0") << 3 << Draws { 50, 40, 0, 0, 38, 45 } << "38+45"
                                                 << 38 << 45 << 83 << "R 101 101 101 101 101 101";
    // 55+45 and 99+1 do carry, but both come to exactly 100, which this mode refuses although the
    // tens modes allow it. 9+9 is the first pair that passes.
    QTest::newRow("carry rejects sums of 100 and more")
        << 3 << Draws { 55, 45, 99, 1, 9, 9 } << "9+9" << 9 << 9 << 18
        << "R 101 101 101 101 101 101";
    QTest::newRow("borrow from 100")
        << 4 << Draws { 100, 7 } << "100-7" << 100 << 7 << 93 << "R 101 101";
    // 100-10 compares units 0 and 0, 44-24 compares 4 and 4, and 5-8 would borrow but fall below
    // zero. 45-38 passes, with 5 below 8 and 7 left over.
    QTest::newRow("borrow rejects 100-10, equal units and a smaller first number")
        << 4 << Draws { 100, 10, 44, 24, 5, 8, 45, 38 } << "45-38" << 45 << 38 << 7
        << "R 101 101 101 101 101 101 101 101";
    // The meaning of the choice is the reverse of the tens mix: here 1 adds and 0 subtracts.
    QTest::newRow("carry mixed, choice 1 carries")
        << 5 << Draws { 38, 45, 1 } << "38+45" << 38 << 45 << 83 << "R 101 101 2";
    QTest::newRow("carry mixed, choice 0 borrows")
        << 5 << Draws { 45, 38, 0 } << "45-38" << 45 << 38 << 7 << "R 101 101 2";
    QTest::newRow("carry mixed, addition redrawn without a new choice")
        << 5 << Draws { 52, 7, 1, 7, 5 } << "7+5" << 7 << 5 << 12 << "R 101 101 2 101 101";
    QTest::newRow("carry mixed, subtraction redrawn without a new choice")
        << 5 << Draws { 7, 5, 0, 53, 7 } << "53-7" << 53 << 7 << 46 << "R 101 101 2 101 101";

    // The times table: both factors from 0 to 10, a divisor from 1 to 10.
    QTest::newRow("times 0*0") << 6 << Draws { 0, 0 } << "0*0" << 0 << 0 << 0 << "R 11 11";
    QTest::newRow("times 10*10") << 6 << Draws { 10, 10 } << "10*10" << 10 << 10 << 100
                                 << "R 11 11";
    // The quotient is drawn first, from 0 to 10, then the divisor as a draw below 10 plus one: 6
    // becomes 7. The dividend shown is their product, and the column "first" holds the quotient
    // instead.
    QTest::newRow("division with quotient 0")
        << 7 << Draws { 0, 6 } << "0:7" << 0 << 7 << 0 << "R 11 10";
    QTest::newRow("division 100:10")
        << 7 << Draws { 10, 9 } << "100:10" << 10 << 10 << 10 << "R 11 10";
    QTest::newRow("division shows the product first")
        << 7 << Draws { 7, 7 } << "56:8" << 7 << 8 << 7 << "R 11 10";
    // The choice comes before the pair here, and the source is reseeded between them, which gives
    // the second R. stillClockLeavesPairApartFromSign looks at what happens when both reseeds read
    // the same time.
    QTest::newRow("times mixed, choice 1 divides after a second reseed")
        << 8 << Draws { 1, 7, 7 } << "56:8" << 7 << 8 << 7 << "R 2 R 11 10";
    // The second factor is a draw below 10 plus one, so a draw of 0 gives 3*1. The plain times
    // mode, with a bound of 11, can still multiply by 0.
    QTest::newRow("times mixed, choice 0 multiplies by at least 1")
        << 8 << Draws { 0, 3, 0 } << "3*1" << 3 << 1 << 3 << "R 2 R 11 10";
}

void TestGenerators::scriptedDraws()
{
    QFETCH(int, mode);
    QFETCH(Draws, draws);

    ScriptedRandom random(draws);
    std::optional<TExercise> exercise;
    try {
        exercise = GenerateExercise(mode, random);
    } catch (const std::out_of_range& error) {
        QFAIL(qPrintable(QStringLiteral("%1 after %2").arg(error.what(), random.trace())));
    }
    // QVERIFY returns from the test on failure, which keeps the dereferences below from touching
    // an empty optional.
    QVERIFY(exercise);
    QVERIFY2(random.exhausted(), "some scripted draws were left over");

    QTEST(random.trace(), "trace");
    QTEST(QString::fromStdString(exercise->Text), "text");
    // QTEST reads the column as the type of its first argument, so the operands and the answer are
    // cast to the int that the columns hold.
    QTEST(int(exercise->FirstOperand), "first");
    QTEST(int(exercise->SecondOperand), "second");
    QTEST(int(exercise->Answer), "answer");
    QCOMPARE(QString::fromStdString(exercise->Sign), QString(Shown(*exercise).sign));
}

void TestGenerators::unknownModeMakesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("one past the last") << 9;
    QTest::newRow("no item selected") << -1;
    QTest::newRow("far out") << 1'000'000;
}

void TestGenerators::unknownModeMakesNothing()
{
    QFETCH(int, mode);
    // With an empty script here and an empty trace expected at the end, the mode must be turned
    // down before the source is even reseeded.
    ScriptedRandom random({});
    QVERIFY(!GenerateExercise(mode, random));
    QCOMPARE(random.trace(), QString());
}

void TestGenerators::captionsInListOrder()
{
    // The position in this list is the mode number used in the other tests: entry 3 is addition
    // with carrying, as in the rows for mode 3.
    const QStringList expected {
        "сложение круглых десятков",
        "вычитание круглых десятков",
        "сложение и вычитание круглых десятков",
        "сложение с переходом через разряд",
        "вычитание с переходом через разряд",
        "сложение и вычитание с переходом через разряд",
        "таблица умножения",
        "таблица умножения (деление)",
        "таблица умножения (умножение и деление)",
    };
    QStringList captions;
    for (const auto& mode : ExerciseModes)
        captions << QString::fromUtf8(mode.Caption.data(), qsizetype(mode.Caption.size()));
    QCOMPARE(captions, expected);
}

namespace {

// The carrying and borrowing rules accept about 2,100 pairs each; with this many samples
// any one of them fails to turn up less than once in 10^10 runs.
constexpr int sampleSize = 100'000;

int Units(int n) { return n % 10; }

// Whether one example keeps its mode's rule, from its text alone.
bool KeepsRule(int mode, const ShownExample& e)
{
    const bool tens = e.left % 10 == 0 && e.right % 10 == 0 && e.left <= 90 && e.right <= 90;
    const bool tensSum = tens && e.sign == '+' && e.left + e.right <= 100;
    const bool tensDifference = tens && e.sign == '-' && e.left >= e.right;
    const bool carry = e.sign == '+' && e.left <= 100 && e.right <= 100
        && Units(e.left) + Units(e.right) >= 10 && e.left + e.right < 100;
    const bool borrow
        = e.sign == '-' && e.left <= 100 && e.left >= e.right && Units(e.left) < Units(e.right);
    const bool times = e.sign == '*' && e.left <= 10 && e.right <= 10;
    // The test for a divisor of at least 1 stands before the remainder, so that short-circuiting
    // skips a remainder by zero.
    const bool division = e.sign == ':' && e.right >= 1 && e.right <= 10 && e.left % e.right == 0
        && e.left / e.right <= 10;
    switch (mode) {
    case 0:
        return tensSum;
    case 1:
        return tensDifference;
    case 2:
        return tensSum || tensDifference;
    case 3:
        return carry;
    case 4:
        return borrow;
    case 5:
        return carry || borrow;
    case 6:
        return times;
    case 7:
        return division;
    case 8:
        // Multiplication in the mix is narrower than in mode 6: 3*0 passes there but not here.
        return division || (times && e.right >= 1);
    }
    return false;
}

} // namespace

void TestGenerators::realSourceKeepsEachModesRule_data()
{
    QTest::addColumn<int>("mode");
    // Examples that must turn up among the samples: the extremes each mode allows.
    QTest::addColumn<QStringList>("extremes");

    QTest::newRow("tens addition") << 0 << QStringList { "0+0", "50+50", "90+10" };
    QTest::newRow("tens subtraction") << 1 << QStringList { "0-0", "90-90", "90-0" };
    QTest::newRow("tens mixed") << 2 << QStringList { "50+50", "0-0" };
    // 89+9 is 98, the largest sum below 100 that can carry, as 99 would need units adding up to
    // 19.
    QTest::newRow("carry addition") << 3 << QStringList { "7+5", "1+9", "89+9" };
    QTest::newRow("borrow subtraction") << 4 << QStringList { "100-7", "10-1" };
    QTest::newRow("carry mixed") << 5 << QStringList { "7+5", "100-7" };
    QTest::newRow("times table") << 6 << QStringList { "0*0", "10*10", "0*10" };
    QTest::newRow("division") << 7 << QStringList { "0:7", "100:10", "0:1" };
    QTest::newRow("times mixed") << 8 << QStringList { "100:10", "0:1", "10*10", "0*1" };
}

void TestGenerators::realSourceKeepsEachModesRule()
{
    QFETCH(int, mode);
    QFETCH(QStringList, extremes);

    QSet<QString> seen;
    for (int i = 0; i < sampleSize; ++i) {
        const auto exercise = GenerateExercise(mode);
        QVERIFY(exercise);
        const ShownExample shown = Shown(*exercise);
        QVERIFY2(KeepsRule(mode, shown), exercise->Text.c_str());
        QCOMPARE(exercise->Answer, shown.answer());
        seen.insert(QString::fromStdString(exercise->Text));
    }
    for (const QString& extreme : extremes)
        QVERIFY2(seen.contains(extreme), qPrintable(extreme + " never came up"));
}

void TestGenerators::mixedModesSplitEvenly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QChar>("sign");
    QTest::newRow("tens mixed adds half the time") << 2 << QChar('+');
    QTest::newRow("carry mixed adds half the time") << 5 << QChar('+');
    QTest::newRow("times mixed divides half the time") << 8 << QChar(':');
}

void TestGenerators::mixedModesSplitEvenly()
{
    QFETCH(int, mode);
    QFETCH(QChar, sign);

    int count = 0;
    for (int i = 0; i < sampleSize; ++i)
        count += Shown(*GenerateExercise(mode)).sign == sign;
    // Five and a half standard deviations of a fair coin: a sound generator strays further
    // less than once in ten million runs.
    const double allowed = 5.5 * std::sqrt(sampleSize * 0.25);
    // The allowance is 5.5 times the square root of 25,000, about 870, so counts from 49,131 to
    // 50,869 pass. A generator that chose the sign anew on each redraw would add about 53,800
    // times in mode 2.
    QVERIFY2(std::abs(count - sampleSize / 2) <= allowed,
        qPrintable(QStringLiteral("%1 of %2").arg(count).arg(sampleSize)));
}

namespace {

std::int64_t StillClock() { return 0; }

// Pearson's statistic of counts against equal expectations.
double ChiSquare(const QList<int>& counts)
{
    double total = 0;
    for (int count : counts)
        total += count;
    // For counts 30 and 10 the expectation is 20 and the statistic (100+100)/20=10. If all counts
    // are 0 the result is NaN, which fails the caller's comparison and so the test.
    const double expected = total / double(counts.size());
    double statistic = 0;
    for (int count : counts)
        statistic += (count - expected) * (count - expected) / expected;
    return statistic;
}

QString Counts(const QList<int>& counts)
{
    QStringList texts;
    for (int count : counts)
        texts << QString::number(count);
    return texts.join(QLatin1Char(' '));
}

} // namespace

// A browser's clock may read the same time at both reseeds of one example; were the sign and
// the pair then drawn from one seed, the sign would decide the pair.
void TestGenerators::stillClockLeavesPairApartFromSign()
{
    // One source serves the whole loop, so whatever state it keeps carries over from one example
    // to the next while the clock stands still.
    ClockSeededRandom random(StillClock);
    QList<int> factors(11);
    QList<int> quotients(11);
    // With an even split each sign gets about 11,000 examples, and each value from 0 to 10 about
    // 1,000 of those.
    for (int i = 0; i < 22'000; ++i) {
        // FirstOperand is the first factor of a product but the quotient of a division, and both
        // are drawn with a bound of 11: 56:8 is counted under 7.
        const TExercise exercise = *GenerateExercise(8, random);
        (exercise.Sign == ":" ? quotients : factors)[exercise.FirstOperand] += 1;
    }
    // Ten degrees of freedom: a fair source exceeds 48.5 in either count once in two million
    // runs, so fails this test once in a million.
    for (const QList<int>& counts : { factors, quotients })
        QVERIFY2(ChiSquare(counts) <= 48.5,
            qPrintable(QStringLiteral("χ² %1 for %2").arg(ChiSquare(counts)).arg(Counts(counts))));
}

QTEST_APPLESS_MAIN(TestGenerators)
#include "tst_generators.moc"
