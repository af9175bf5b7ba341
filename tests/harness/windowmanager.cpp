// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/windowmanager.h"

#include "tests/harness/waitfor.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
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

    // Asked after the property watch is on, so an announcement between the two is seen.
    managing = root
        && WaitFor(
            openbox,
            [&] {
                while (xcb_generic_event_t* event = xcb_poll_for_event(x))
                    std::free(event);
                return !xcb_connection_has_error(x) && Announced(x, root, check);
            },
            std::chrono::seconds(30), xcb_get_file_descriptor(x));
    xcb_disconnect(x);
}
