// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <fstream>
#include <map>
#include <string>

// Reads a compositor's protocol log as it grows, the way XClient watches an X server: it follows
// each client's xdg toplevels to their surfaces and sees them named and drawn.
class WaylandLog {
public:
    explicit WaylandLog(const std::string& path);
    ~WaylandLog();
    WaylandLog(const WaylandLog&) = delete;
    WaylandLog& operator=(const WaylandLog&) = delete;

    struct Toplevel {
        std::string title;
        std::string appId;
        bool drawn = false; // a buffer attached to its surface and committed
    };

    // The first toplevel with this title to draw a frame in the lines the log gains from now
    // on, or one with drawn unset when none does in time. It sleeps on inotify while waiting.
    Toplevel waitForDrawnToplevel(const std::string& title, std::chrono::milliseconds timeout);

private:
    // Takes in one request line; true when it makes a toplevel with this title drawn.
    bool read(const std::string& line, const std::string& title);

    std::ifstream log;
    std::string partial;
    int watch = -1;
    // Keyed by client and object, as "0x55d0 xdg_toplevel@14".
    std::map<std::string, std::string> surfaceOfXdgSurface, surfaceOfToplevel;
    std::map<std::string, Toplevel> toplevels;
    std::map<std::string, bool> attached;
    Toplevel found;
};
