// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the program settles with the toolkit before the application object is made. The window
// draws every pixel with the CPU in a face and colours of its own, so parts of the toolkit that
// only a desktop's look or OpenGL need cost the pupil start-up time and memory for nothing.
struct ToolkitChoice {
    // The platform to open the window on; empty leaves the toolkit's own choice.
    std::string platform;
    // Whether the X11 platform is kept from loading an OpenGL integration.
    bool withoutGl = false;
    // Whether the desktop's theme plugin is left out, so the toolkit's own theme serves.
    bool withoutDesktopTheme = false;
};

// An environment variable as `variable` reads it: null or empty for an unset one.
using EnvironmentVariable = std::function<const char*(const char*)>;

// Whether the command line (-platform) or QT_QPA_PLATFORM chooses the window system itself;
// then the toolkit is left to open what was chosen.
bool PlatformChosen(
    const EnvironmentVariable& variable, const std::vector<std::string_view>& arguments);

// From the session's environment, read through `variable` (null or empty for an unset
// variable), the command line, and whether an X display answers, asked only when it matters.
ToolkitChoice ChooseToolkit(const EnvironmentVariable& variable,
    const std::vector<std::string_view>& arguments, const std::function<bool()>& xAnswers);
