// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/drillstate.h"

#include <cstdint>
#include <string>

// The four lines under the example. The right line's prefix ends in two blanks, and the
// line shown at the start carries no unit.
std::string TotalLine(const TDrillState& drill);
std::string WrongLine(const TDrillState& drill);
std::string RightLine(const TDrillState& drill);
std::string TimeLine(std::uint32_t seconds);
std::string TimeAtStartLine();
