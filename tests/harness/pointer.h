// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <xcb/xcb.h>

// The X server's own pointer, moved and clicked through the XTEST extension, so the click
// reaches the window under it as a hand's would, with the focus and everything that follows.
class Pointer {
public:
    explicit Pointer(const std::string& display);
    ~Pointer();
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    bool connected() const;

    // Moves to a point of the window and clicks the left button there. Returns once the
    // server has taken the click.
    void click(xcb_window_t window, int left, int top);

private:
    xcb_connection_t* x = nullptr;
};
