// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <sys/types.h>

// An Xvfb server on a display it picks itself, for as long as the object lives. The screen
// is given as Xvfb takes it: WIDTHxHEIGHTxDEPTH.
class XServer {
public:
    explicit XServer(const std::string& xvfb, const std::string& screen = "1280x1024x24");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server did not come up.
    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};
