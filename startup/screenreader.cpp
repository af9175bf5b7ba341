// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/screenreader.h"

#include <emscripten/val.h>
#include <string>

// Qt's web platform mirrors the controls into the page for screen readers only once a hidden
// button in each window, labelled in English, is pressed, and it has no other way in. A pupil's
// screen reader should find «Начать» as the page opens, so the program presses the buttons itself:
// each screen's element holds its windows behind a shadow root, as Qt 6.8 lays them out.
void OpenToScreenReaders()
{
    using emscripten::val;
    const val screens = val::module_property("qtContainerElements");
    for (int screen = 0; screen < screens["length"].as<int>(); ++screen) {
        const val shadow = screens[screen].call<val>(
            "querySelector", std::string("#qt-shadow-container"))["shadowRoot"];
        if (shadow.isNull() || shadow.isUndefined())
            continue;
        const val buttons = shadow.call<val>(
            "querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
        for (int button = 0; button < buttons["length"].as<int>(); ++button)
            buttons[button].call<void>("click");
    }
}
