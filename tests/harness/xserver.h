// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <optional>
#include <string>

// An Xvfb server on a display it picks itself, for as long as the object lives. The screen
// is given as Xvfb takes it: WIDTHxHEIGHTxDEPTH; a density in dots per inch may follow.
class XServer {
public:
    explicit XServer(const std::string& screen = "1280x1024x24", std::optional<int> dpi = {});

    // Empty when the server did not come up.
    const std::string& display() const { return name; }

private:
    // The write end of the pipe on which the server names its display.
    struct Report {
        Report();
        ~Report();
        Report(const Report&) = delete;
        Report& operator=(const Report&) = delete;
        int read = -1, write = -1;
    };

    Report report;
    ChildProcess server;
    std::string name;
};
