// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/randomsource.h"

#include "exercise/clockseededrandom.h"

#include <chrono>

namespace {

// Gives every caller the same random source, handing it a function that reads the steady clock in
// nanoseconds.
std::int64_t SteadyNanoseconds()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count();
}

} // namespace

RandomSource& ProgramRandom()
{
    // Built on the first call, then kept until exit.
    static ClockSeededRandom source(SteadyNanoseconds);
    return source;
}
