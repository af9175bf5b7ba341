// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <chrono>
#include <functional>

// Asks `ready` every few milliseconds until it says yes, the program it waits for has
// ended, or the time is up. Whether it said yes.
bool WaitFor(ChildProcess& program, const std::function<bool()>& ready,
    std::chrono::milliseconds timeout = std::chrono::seconds(30));
