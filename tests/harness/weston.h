// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"
#include "tests/harness/runtimefolder.h"

#include <string>

// A headless weston compositor in a runtime folder of its own, for as long as the object lives.
// It logs every request its clients make into that folder, for WaylandLog to read.
class Weston {
public:
    Weston();

    // True once the compositor said it takes clients.
    bool ready() const { return up; }
    // For XDG_RUNTIME_DIR.
    const std::string& runtimeDir() const { return folder.path(); }
    // For WAYLAND_DISPLAY.
    static constexpr const char* display = "wayland-0";
    std::string protocolLog() const { return folder.path() + "/weston.log"; }

private:
    // In the folder: weston's systemd-notify module says READY=1 on it once clients can connect.
    struct ReadySocket {
        explicit ReadySocket(const std::string& folder);
        ~ReadySocket();
        ReadySocket(const ReadySocket&) = delete;
        ReadySocket& operator=(const ReadySocket&) = delete;
        std::string path;
        int descriptor = -1;
    };

    RuntimeFolder folder { "weston" };
    ReadySocket notify;
    ChildProcess compositor;
    bool up = false;
};
