// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/keyboard.h"

#include <X11/keysym.h>
#include <cstdlib>
#include <utility>
#include <vector>
#include <xcb/xtest.h>

Keyboard::Keyboard(const std::string& display)
    : x(xcb_connect(display.c_str(), nullptr))
{ }

Keyboard::~Keyboard() { xcb_disconnect(x); }

bool Keyboard::connected() const { return x && !xcb_connection_has_error(x); }

// The first key whose unshifted symbol is the one asked for.
xcb_keycode_t Keyboard::keycode(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int key = 0; key < count && !found; ++key)
        if (symbols[key * mapping->keysyms_per_keycode] == keysym)
            found = xcb_keycode_t(setup->min_keycode + key);
    std::free(mapping);
    return found;
}

void Keyboard::send(std::uint8_t type, xcb_keycode_t key)
{
    xcb_test_fake_input(x, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void Keyboard::press(std::uint32_t keysym, unsigned modifiers)
{
    if (!connected())
        return;
    std::vector<xcb_keycode_t> held;
    for (const auto& [modifier, symbol] : { std::pair { Control, XK_Control_L },
             std::pair { Shift, XK_Shift_L }, std::pair { Alt, XK_Alt_L } })
        if (modifiers & modifier)
            held.push_back(keycode(symbol));
    for (const xcb_keycode_t key : held)
        send(XCB_KEY_PRESS, key);
    send(XCB_KEY_PRESS, keycode(keysym));
    send(XCB_KEY_RELEASE, keycode(keysym));
    for (auto key = held.rbegin(); key != held.rend(); ++key)
        send(XCB_KEY_RELEASE, *key);
    // A round trip: the server has handled every request before this one when it answers.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

void Keyboard::type(const std::string& text)
{
    // Digits and lower-case Latin letters have the keysyms of their ASCII codes.
    for (const char ch : text)
        press(std::uint8_t(ch));
}
