// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drillstate.h"

#include "exercise/decimaltext.h"

// Keeps a drill's score: each Judge raises Total and exactly one of Right and Wrong.
void TDrillState::Start(std::uint32_t now)
{
    StartTicks = now;
    Started = true;
    Total = 0;
    Wrong = 0;
    Right = 0;
}

void TDrillState::Judge(std::string_view entered)
{
    ++Total;
    if (entered == DecimalText(static_cast<std::uint32_t>(Current.Answer)))
        ++Right;
    else
        ++Wrong;
}

std::uint32_t TDrillState::ElapsedSeconds(std::uint32_t now) const
{
    // Unsigned subtraction survives the wrap: start 4294967000, now 704 gives 1000 ms, 1 second.
    return static_cast<std::uint32_t>(now - StartTicks) / 1000;
}
