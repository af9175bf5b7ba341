// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Milliseconds since the program started, from a steady clock. The count wraps after about
// 49.7 days; durations are taken as the unsigned difference of two readings, which stays
// right across the wrap.
std::uint32_t GetTickCount();
