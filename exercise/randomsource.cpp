// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/randomsource.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace {

class ClockSeededRandom final : public RandomSource {
public:
    void ReseedRandom() override
    {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(ticks);
        engine.seed(static_cast<std::uint32_t>(nanoseconds.count()));
    }

    int RandomBelow(int n) override
    {
        // The distribution rejects the engine's surplus values, so no bound is favoured.
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    }

private:
    std::mt19937 engine;
};

} // namespace

RandomSource& ProgramRandom()
{
    static ClockSeededRandom source;
    return source;
}
