// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/modes.h"

#include "exercise/generators.h"

// Ties a mode's number to its caption and generator: the row's position is the number, so moving a
// row changes which examples that number gives.
const std::array<ExerciseModeInfo, 9> ExerciseModes = { {
    { "сложение круглых десятков", MakeTensAddition },
    { "вычитание круглых десятков", MakeTensSubtraction },
    { "сложение и вычитание круглых десятков", MakeTensMixed },
    { "сложение с переходом через разряд", MakeCarryAddition },
    { "вычитание с переходом через разряд", MakeBorrowSubtraction },
    { "сложение и вычитание с переходом через разряд", MakeCarryMixed },
    { "таблица умножения", MakeTimesTable },
    { "таблица умножения (деление)", MakeDivision },
    { "таблица умножения (умножение и деление)", MakeTimesMixed },
} };

std::optional<TExercise> GenerateExercise(TExerciseMode mode, RandomSource& random)
{
    // Checked before indexing: -1 and 9 both return an empty optional, and nothing is drawn from
    // the random source.
    if (mode < 0 || static_cast<std::size_t>(mode) >= ExerciseModes.size())
        return std::nullopt;
    return ExerciseModes[static_cast<std::size_t>(mode)].Make(random);
}
