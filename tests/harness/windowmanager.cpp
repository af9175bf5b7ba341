// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/windowmanager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// An EWMH window manager puts this property on the root once it has taken the screen.
bool Announced(xcb_connection_t* x, xcb_window_t root, xcb_atom_t check)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool announced = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return announced;
}

} // namespace

WindowManager::WindowManager(const std::string& display)
    : openbox({ "openbox", "--sm-disable" }, { { "DISPLAY", display } })
{
    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    const xcb_window_t root = xcb_connection_has_error(x)
        ? xcb_window_t(XCB_WINDOW_NONE)
        : xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t check = root ? Atom(x, "_NET_SUPPORTING_WM_CHECK") : xcb_atom_t(XCB_ATOM_NONE);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (root)
        xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (root && !xcb_connection_has_error(x) && openbox.running()) {
        // Asked after the property watch is on, so an announcement between the two is seen.
        if (Announced(x, root, check)) {
            managing = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // Short slices, so a manager that dies at once is noticed without waiting it out.
        pollfd descriptor { xcb_get_file_descriptor(x), POLLIN, 0 };
        poll(&descriptor, 1, int(std::min<long>(left.count(), 200)));
        while (xcb_generic_event_t* event = xcb_poll_for_event(x))
            std::free(event);
    }
    xcb_disconnect(x);
}
