// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/sessionbus.h"

#include "tests/harness/waitfor.h"

#include <fstream>

SessionBus::SessionBus(const std::string& display, const std::string& directory)
    : output(directory + "/session-bus.out")
    // The address goes out only once the bus listens on it.
    , daemon({ "dbus-daemon", "--session", "--nofork", "--address=unix:dir=" + directory,
                 "--print-address=1" },
          { { "DISPLAY", display } }, output)
{
    WaitFor(daemon, [this] {
        std::ifstream printed(output);
        std::string line;
        // A line is whole once its newline is read, that is, when reading stopped short of
        // the end of the file.
        while (std::getline(printed, line) && !printed.eof())
            if (line.rfind("unix:", 0) == 0) {
                listening = line;
                return true;
            }
        return false;
    });
}
