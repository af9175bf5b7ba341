// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/generators.h"

#include "exercise/decimaltext.h"

namespace {

// Makes examples from pairs of random operands. A generator reseeds the source, draws a pair and,
// where the mode has a rule, redraws it until the rule accepts; the pair then becomes an example
// with its answer and text. The only state is the caller's random source, so the order of calls on
// it decides which example comes out.
struct Pair {
    std::int32_t A = 0;
    std::int32_t B = 0;
};

using Draw = std::int32_t (*)(RandomSource&);
using Rule = bool (*)(Pair);

std::int32_t TensDraw(RandomSource& random) { return 10 * random.RandomBelow(10); }
// The bound is exclusive, so 101 lets 100 itself be drawn.
std::int32_t HundredDraw(RandomSource& random) { return random.RandomBelow(101); }
std::int32_t TableDraw(RandomSource& random) { return random.RandomBelow(11); }
std::int32_t DivisorDraw(RandomSource& random) { return random.RandomBelow(10) + 1; }
bool ChoiceDraw(RandomSource& random) { return random.RandomBelow(2) == 1; }

Pair DrawPair(RandomSource& random, Draw first, Draw second)
{
    // Two statements fix the order of the draws; as arguments of one call they could run in either
    // order.
    Pair pair;
    pair.A = first(random);
    pair.B = second(random);
    return pair;
}

// The first pair is tested as drawn; the loop has no limit because every rule accepts at
// least one pair in five.
Pair RedrawUntil(RandomSource& random, Draw draw, Rule accepted, Pair pair)
{
    while (!accepted(pair))
        pair = DrawPair(random, draw, draw);
    return pair;
}

bool SumWithin100(Pair p) { return p.A + p.B <= 100; }
bool DifferenceNotNegative(Pair p) { return p.A - p.B >= 0; }
// Adding the tens apart from the units shows the carry: 27 and 35 give 2 + 3 = 5 against 6,
// accepted; 27 and 32 give 5 against 5, rejected. 99 and 1 carry too, but their sum of 100 is over
// the limit.
bool UnitsCarry(Pair p) { return p.A / 10 + p.B / 10 < (p.A + p.B) / 10 && p.A + p.B < 100; }
// 52 and 37 pass, as 2 < 7; 37 and 52 fail on the negative difference.
bool UnitsBorrow(Pair p) { return p.A - p.B >= 0 && p.A % 10 < p.B % 10; }

// The left number is passed apart from the pair because a division shows the product: A = 6 and B
// = 4 become "24:4" with answer 6.
TExercise Compose(Pair p, const char* sign, std::int32_t left, std::int32_t answer)
{
    TExercise exercise;
    exercise.FirstOperand = p.A;
    exercise.SecondOperand = p.B;
    exercise.Sign = sign;
    exercise.Answer = answer;
    exercise.Text = DecimalText(left) + sign + DecimalText(p.B);
    return exercise;
}

TExercise Addition(Pair p) { return Compose(p, "+", p.A, p.A + p.B); }
TExercise Subtraction(Pair p) { return Compose(p, "-", p.A, p.A - p.B); }
TExercise Multiplication(Pair p) { return Compose(p, "*", p.A, p.A * p.B); }
TExercise Division(Pair p) { return Compose(p, ":", p.A * p.B, p.A); }

} // namespace

TExercise MakeTensAddition(RandomSource& random)
{
    random.ReseedRandom();
    const Pair first = DrawPair(random, TensDraw, TensDraw);
    return Addition(RedrawUntil(random, TensDraw, SumWithin100, first));
}

TExercise MakeTensSubtraction(RandomSource& random)
{
    random.ReseedRandom();
    const Pair first = DrawPair(random, TensDraw, TensDraw);
    return Subtraction(RedrawUntil(random, TensDraw, DifferenceNotNegative, first));
}

TExercise MakeTensMixed(RandomSource& random)
{
    random.ReseedRandom();
    const Pair first = DrawPair(random, TensDraw, TensDraw);
    // The choice comes after the pair, and its rule tests that same pair: 30 and 70 stay for
    // addition, but are redrawn for subtraction.
    if (ChoiceDraw(random))
        return Subtraction(RedrawUntil(random, TensDraw, DifferenceNotNegative, first));
    return Addition(RedrawUntil(random, TensDraw, SumWithin100, first));
}

TExercise MakeCarryAddition(RandomSource& random)
{
    random.ReseedRandom();
    const Pair first = DrawPair(random, HundredDraw, HundredDraw);
    return Addition(RedrawUntil(random, HundredDraw, UnitsCarry, first));
}

TExercise MakeBorrowSubtraction(RandomSource& random)
{
    random.ReseedRandom();
    const Pair first = DrawPair(random, HundredDraw, HundredDraw);
    return Subtraction(RedrawUntil(random, HundredDraw, UnitsBorrow, first));
}

TExercise MakeCarryMixed(RandomSource& random)
{
    random.ReseedRandom();
    const Pair first = DrawPair(random, HundredDraw, HundredDraw);
    // Choice 1 is the carrying addition here, unlike the tens, where it is subtraction.
    if (ChoiceDraw(random))
        return Addition(RedrawUntil(random, HundredDraw, UnitsCarry, first));
    return Subtraction(RedrawUntil(random, HundredDraw, UnitsBorrow, first));
}

TExercise MakeTimesTable(RandomSource& random)
{
    random.ReseedRandom();
    return Multiplication(DrawPair(random, TableDraw, TableDraw));
}

TExercise MakeDivision(RandomSource& random)
{
    random.ReseedRandom();
    // A divisor of at least 1 leaves one answer to every example, so no rule is needed.
    return Division(DrawPair(random, TableDraw, DivisorDraw));
}

TExercise MakeTimesMixed(RandomSource& random)
{
    random.ReseedRandom();
    const bool divide = ChoiceDraw(random);
    // The pair is drawn from a fresh seed, not from the sequence that gave the choice.
    random.ReseedRandom();
    const Pair pair = DrawPair(random, TableDraw, DivisorDraw);
    return divide ? Division(pair) : Multiplication(pair);
}
