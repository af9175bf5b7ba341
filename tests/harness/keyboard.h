// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <xcb/xcb.h>

// Keys pressed on an X server's own keyboard through the XTEST extension, so they reach the
// focused window and everything listening to the keyboard, a screen reader as well.
class Keyboard {
public:
    explicit Keyboard(const std::string& display);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool connected() const;

    enum Modifier : unsigned { Shift = 1, Control = 2, Alt = 4 };
    // Presses and releases a key, given by its keysym (<X11/keysym.h>), while holding the
    // modifiers down. Returns once the server has taken the key.
    void press(std::uint32_t keysym, unsigned modifiers = 0);
    // Presses the keys of digits and Latin letters one after another.
    void type(const std::string& text);

private:
    xcb_keycode_t keycode(std::uint32_t keysym);
    void send(std::uint8_t type, xcb_keycode_t key);

    xcb_connection_t* x = nullptr;
};
