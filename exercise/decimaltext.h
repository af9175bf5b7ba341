// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The base-10 digits of a non-negative number, with no sign, no leading zeros and no
// grouping. Operands, answers, counters and seconds are all shown this way, and answers
// are judged against it.
std::string DecimalText(std::uint32_t value);
