// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <sys/types.h>

// A headless weston compositor in a runtime folder of its own, for as long as the object lives.
// It logs every request its clients make into that folder, for WaylandLog to read.
class Weston {
public:
    explicit Weston(const std::string& weston);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // For XDG_RUNTIME_DIR; empty when the compositor did not come up.
    const std::string& runtimeDir() const { return folder; }
    // For WAYLAND_DISPLAY.
    static constexpr const char* display = "wayland-0";
    std::string protocolLog() const { return folder + "/weston.log"; }

private:
    pid_t pid = -1;
    std::string folder;
};
