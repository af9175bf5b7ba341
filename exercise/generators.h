// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise.h"
#include "exercise/randomsource.h"

// One generator for each mode. Each reseeds its source first, then draws its numbers in a
// fixed order: the first operand before the second, and a rejected pair is drawn again
// whole.

// Whole tens, sum at most 100.
TExercise MakeTensAddition(RandomSource& random = ProgramRandom());
// Whole tens, difference at least 0.
TExercise MakeTensSubtraction(RandomSource& random = ProgramRandom());
// Either of the two above, half the time each.
TExercise MakeTensMixed(RandomSource& random = ProgramRandom());
// Numbers up to 100 whose units carry into the tens, sum below 100.
TExercise MakeCarryAddition(RandomSource& random = ProgramRandom());
// Numbers up to 100 where the units of the first are smaller than those of the second.
TExercise MakeBorrowSubtraction(RandomSource& random = ProgramRandom());
// Either of the two above.
TExercise MakeCarryMixed(RandomSource& random = ProgramRandom());
// Both factors from 0 to 10.
TExercise MakeTimesTable(RandomSource& random = ProgramRandom());
// The times table backwards: quotient from 0 to 10, divisor from 1 to 10.
TExercise MakeDivision(RandomSource& random = ProgramRandom());
// A division or a multiplication, half the time each; here the second factor is never 0.
TExercise MakeTimesMixed(RandomSource& random = ProgramRandom());
