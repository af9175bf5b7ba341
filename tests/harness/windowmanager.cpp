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

// Whether the window carries a property of the given name.
bool Carries(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, XCB_ATOM_ANY, 0, 1), nullptr);
    const bool carries = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return carries;
}

} // namespace

// openbox names itself on the root window before its event loop runs, and a window mapped in
// between may never be managed (seen in about one start in ten). So ready means it has
// answered a request: the frame it would give a window of ours, which is never mapped.
WindowManager::WindowManager(const std::string& display)
    : openbox({ "openbox", "--sm-disable" }, { { "DISPLAY", display } })
{
    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(x)) {
        xcb_disconnect(x);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_window_t probe = xcb_generate_id(x);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");

    managing = WaitFor(
        openbox,
        [&] {
            while (xcb_generic_event_t* event = xcb_poll_for_event(x))
                std::free(event);
            if (Carries(x, probe, extents))
                return true;
            // Asked again each time: a request sent before the manager took the screen is lost.
            xcb_send_event(x, 0, root,
                XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                reinterpret_cast<const char*>(&request));
            xcb_flush(x);
            return false;
        },
        std::chrono::seconds(30), xcb_get_file_descriptor(x));
    xcb_disconnect(x);
}
