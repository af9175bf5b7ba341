// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/randomsource.h"

#include <cstdint>
#include <random>

// A standard pseudo-random engine reseeded from a clock mixed with the system's entropy and a
// count of reseeds. A browser's clock steps by 100 µs or 1 ms, so two reseeds within one example
// read the same time: the entropy and the count still give each reseed a seed of its own.
class ClockSeededRandom final : public RandomSource {
public:
    // Nanoseconds since any fixed moment.
    using Clock = std::int64_t (*)();

    explicit ClockSeededRandom(Clock clock)
        : clock(clock)
    { }

    void ReseedRandom() override;
    int RandomBelow(int n) override;

private:
    Clock clock;
    std::random_device entropy;
    std::uint32_t reseeds = 0;
    std::mt19937 engine;
};
