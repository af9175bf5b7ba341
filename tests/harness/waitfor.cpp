// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/waitfor.h"

#include <algorithm>
#include <poll.h>
#include <thread>

// Each round checks that the program runs, then asks `ready`, then looks at the time left, so even
// a zero timeout gets one question while the program runs. Once it has ended the answer is no,
// without another question.
bool WaitFor(ChildProcess& program, const std::function<bool()>& ready,
    std::chrono::milliseconds timeout, int announcements)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (program.running()) {
        if (ready())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (announcements >= 0) {
            pollfd descriptor { announcements, POLLIN, 0 };
            // The result is ignored, as `ready` alone decides. With 50 ms left it waits at most
            // 50, with 5000 at most 200.
            poll(&descriptor, 1, int(std::min<long>(left.count(), 200)));
        } else {
            // These programs log or make a socket, which nothing announces; looking costs little.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return false;
}
