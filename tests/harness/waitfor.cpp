// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/waitfor.h"

#include <thread>

bool WaitFor(
    ChildProcess& program, const std::function<bool()>& ready, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (program.running()) {
        if (ready())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // These programs log or make a socket, which nothing announces; looking costs little.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
