// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/statuslines.h"

#include "exercise/decimaltext.h"

// Builds each status line afresh from a fixed label and a number put through DecimalText, keeping
// no state.
std::string TotalLine(const TDrillState& drill)
{
    // The cast keeps the value as long as the count is not negative; Start zeroes it and Judge
    // only raises it.
    return "всего примеров " + DecimalText(static_cast<std::uint32_t>(drill.Total));
}

std::string WrongLine(const TDrillState& drill)
{
    return "решено с ошибкой " + DecimalText(static_cast<std::uint32_t>(drill.Wrong));
}

std::string RightLine(const TDrillState& drill)
{
    return "решено верно  " + DecimalText(static_cast<std::uint32_t>(drill.Right));
}

std::string TimeLine(std::uint32_t seconds)
{
    return "потрачено времени " + DecimalText(seconds) + " сек";
}

std::string TimeAtStartLine() { return "потрачено времени " + DecimalText(0); }
