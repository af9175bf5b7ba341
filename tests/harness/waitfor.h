// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <chrono>
#include <functional>

// Asks `ready` until it says yes, the program it waits for has ended, or the time is up.
// Whether it said yes. Between two questions it waits a few milliseconds, or, where the program
// announces itself on a descriptor, until that has something to read (at most a fifth of a
// second, so a program that dies at once is noticed without waiting the time out).
bool WaitFor(ChildProcess& program, const std::function<bool()>& ready,
    std::chrono::milliseconds timeout = std::chrono::seconds(30), int announcements = -1);
