// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/linux/displayprobe.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Tests for a live display by connecting and hanging up at once, since a variable may name a
// server that is gone. DisplayAnswers tries Wayland's Unix socket first and X only if that fails;
// an empty variable counts as unset.
const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A relative WAYLAND_DISPLAY names a socket in the runtime folder, as libwayland reads it.
bool WaylandAnswers()
{
    const char* name = Variable("WAYLAND_DISPLAY");
    if (!name)
        return false;
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = Variable("XDG_RUNTIME_DIR");
        if (!runtime)
            return false;
        // With /run/user/1000 and wayland-0 this gives /run/user/1000/wayland-0.
        path = std::string(runtime) + '/' + path;
    }
    return UnixSocketAccepts(path);
}

bool XServerAnswers(const char* display)
{
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so it is released on both outcomes, after
    // the error is read.
    xcb_disconnect(connection);
    return connected;
}

} // namespace

// A null name makes xcb read DISPLAY itself.
bool XAnswers() { return Variable("DISPLAY") && XServerAnswers(nullptr); }

bool XAnswersOn(const std::string& display) { return XServerAnswers(display.c_str()); }

bool UnixSocketAccepts(const std::string& path)
{
    sockaddr_un address {};
    // The terminating zero must fit too, so a path as long as sun_path is refused.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected
        = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

bool DisplayAnswers() { return WaylandAnswers() || XAnswers(); }
