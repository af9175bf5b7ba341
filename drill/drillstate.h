// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/exercise.h"

#include <cstdint>
#include <string_view>

// What a drill has accumulated. Only Start resets it: answers given after a finish go on
// counting into the same totals, timed from the same start.
struct TDrillState {
    std::int32_t Total = 0;
    std::int32_t Right = 0;
    std::int32_t Wrong = 0;
    std::uint32_t StartTicks = 0;
    // Answers wait for the first start: before it there is nothing to count them into.
    bool Started = false;
    // The example on display; before the first one is made, its answer is 0.
    TExercise Current;

    void Start(std::uint32_t now);
    // Counts one answer. It is right only when it is exactly the decimal text of the
    // current answer: text is compared, never parsed, so no entry is malformed.
    void Judge(std::string_view entered);
    std::uint32_t ElapsedSeconds(std::uint32_t now) const;
};
