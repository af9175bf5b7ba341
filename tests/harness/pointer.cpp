// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/pointer.h"

#include <cstdint>
#include <cstdlib>
#include <xcb/xtest.h>

// Turns a point given in a window's own coordinates into one on the root window, moves the pointer
// there, then presses and releases the left button. Everything goes over one connection, held for
// the object's life. Without a working connection, or when the server can't translate the point, a
// click does nothing.
Pointer::Pointer(const std::string& display)
    : x(xcb_connect(display.c_str(), nullptr))
{ }

Pointer::~Pointer() { xcb_disconnect(x); }

bool Pointer::connected() const { return x && !xcb_connection_has_error(x); }

void Pointer::click(xcb_window_t window, int left, int top)
{
    if (!connected())
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_translate_coordinates_reply_t* onRoot = xcb_translate_coordinates_reply(x,
        xcb_translate_coordinates(x, window, root, std::int16_t(left), std::int16_t(top)), nullptr);
    if (!onRoot)
        return;
    // Detail 0 makes the position absolute. The motion goes first because the button events carry
    // no position.
    xcb_test_fake_input(
        x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, onRoot->dst_x, onRoot->dst_y, 0);
    std::free(onRoot);
    for (const std::uint8_t type : { XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE })
        xcb_test_fake_input(x, type, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // A round trip: the server has handled every request before this one when it answers.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}
