// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <string>

// A private D-Bus session bus for the programs of one X display. Its service files start
// the AT-SPI accessibility bus the first time a program asks for it, so every
// accessibility client and server started on this bus meet there; ending the bus ends
// the accessibility bus and its registry too, as they run in the bus's process group.
class SessionBus {
public:
    // The socket is made in `directory`.
    SessionBus(const std::string& display, const std::string& directory);

    // Empty until the bus listens, and when it did not come up.
    const std::string& address() const { return listening; }

private:
    std::string output;
    ChildProcess daemon;
    std::string listening;
};
