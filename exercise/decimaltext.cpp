// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/decimaltext.h"

std::string DecimalText(std::uint32_t value)
{
    // std::to_string never groups digits and ignores the locale.
    return std::to_string(value);
}
