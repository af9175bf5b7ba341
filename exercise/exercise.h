// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// One example. In a division the first operand is the quotient and the second the
// divisor, while the text shows their product on the left.
struct TExercise {
    std::int32_t FirstOperand = 0;
    std::int32_t SecondOperand = 0;
    std::string Sign;
    std::int32_t Answer = 0;
    std::string Text;
};

// The index of the chosen item of the mode list, 0 to 8; anything else names no mode.
using TExerciseMode = int;
