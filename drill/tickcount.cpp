// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/tickcount.h"

#include <chrono>

namespace {
// Readings are measured from this moment, set once during static initialisation.
const auto programStart = std::chrono::steady_clock::now();
}

std::uint32_t GetTickCount()
{
    const auto elapsed = std::chrono::steady_clock::now() - programStart;
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
    // Keeps the low 32 bits, so 4294967296 ms reads as 0.
    return static_cast<std::uint32_t>(milliseconds.count());
}
