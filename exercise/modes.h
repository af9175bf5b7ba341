// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise.h"
#include "exercise/randomsource.h"

#include <array>
#include <optional>
#include <string_view>

struct ExerciseModeInfo {
    std::string_view Caption;
    TExercise (*Make)(RandomSource&);
};

// Indexed by TExerciseMode; the captions are also the items of the mode list, in this
// order.
extern const std::array<ExerciseModeInfo, 9> ExerciseModes;

// Makes an example of the given mode; for a number that names no mode it makes nothing and
// draws nothing, and the caller keeps the example it has.
std::optional<TExercise> GenerateExercise(
    TExerciseMode mode, RandomSource& random = ProgramRandom());
