// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/randomsource.h"

#include <cstdint>
#include <random>

// Numbers that follow from one seed alone, so a run can be replayed: reseeding from the
// clock is deliberately ignored.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine(seed)
    { }

    void ReseedRandom() override { }
    int RandomBelow(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine); }

private:
    std::mt19937 engine;
};
