// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/clockseededrandom.h"

void ClockSeededRandom::ReseedRandom()
{
    // Odd multiples of distinct counts differ in their low 32 bits, so even were the entropy
    // constant and the clock still, no two reseeds would match.
    ++reseeds;
    const auto ticks = static_cast<std::uint32_t>(clock());
    engine.seed(ticks ^ entropy() ^ (reseeds * 0x9e3779b9u));
}

int ClockSeededRandom::RandomBelow(int n)
{
    // The distribution rejects the engine's surplus values, so no bound is favoured.
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}
