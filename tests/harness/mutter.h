// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"
#include "tests/harness/runtimefolder.h"
#include "tests/harness/sessionbus.h"

#include <optional>
#include <string>

// mutter as a GNOME session on Wayland has it, for as long as the object lives: headless, on one
// virtual monitor of the given size, with Xwayland beside it, a session bus and a runtime folder
// of its own. It first moves this process apart (KeepDisplaysPrivate), as mutter takes the first
// free X display. XAUTHORITY names Xwayland's cookie meanwhile, so this process's own X clients
// are let in as the session's programs are.
class Mutter {
public:
    explicit Mutter(const std::string& monitor = "1280x1024");
    ~Mutter();
    Mutter(const Mutter&) = delete;
    Mutter& operator=(const Mutter&) = delete;

    // True once both the Wayland socket and the X display take clients.
    bool ready() const { return !xDisplay.empty(); }
    // For DISPLAY.
    const std::string& display() const { return xDisplay; }
    // For WAYLAND_DISPLAY.
    static constexpr const char* waylandDisplay = "wayland-0";
    // The variables a program finds in a GNOME session on Wayland.
    ChildProcess::Variables session() const;

private:
    // Before anything is made in /tmp.
    bool apart;
    RuntimeFolder folder { "mutter" };
    SessionBus bus;
    std::string log;
    std::optional<ChildProcess> compositor;
    std::string xDisplay;
    std::string cookie;
    std::optional<std::string> formerCookie;
};
