// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/linux/toolkitchoice.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool Given(const char* value) { return value && *value; }

// The toolkit takes an option with one dash or two.
bool OptionGiven(const std::vector<std::string_view>& arguments, std::string_view option)
{
    return std::any_of(arguments.begin(), arguments.end(), [option](std::string_view argument) {
        if (argument.substr(0, 2) == "--")
            argument.remove_prefix(2);
        else if (argument.substr(0, 1) == "-")
            argument.remove_prefix(1);
        else
            return false;
        return argument == option;
    });
}

// XDG_CURRENT_DESKTOP is a colon-separated list, as in "ubuntu:GNOME".
bool DesktopIsOneOf(const char* desktops, std::initializer_list<std::string_view> names)
{
    std::string_view rest = Given(desktops) ? desktops : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view desktop = rest.substr(0, colon);
        if (std::find(names.begin(), names.end(), desktop) != names.end())
            return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

} // namespace

bool PlatformChosen(
    const EnvironmentVariable& variable, const std::vector<std::string_view>& arguments)
{
    return Given(variable("QT_QPA_PLATFORM")) || OptionGiven(arguments, "platform");
}

ToolkitChoice ChooseToolkit(const EnvironmentVariable& variable,
    const std::vector<std::string_view>& arguments, const std::function<bool()>& xAnswers)
{
    ToolkitChoice choice;
    const char* desktop = variable("XDG_CURRENT_DESKTOP");
    const std::string_view session
        = Given(variable("XDG_SESSION_TYPE")) ? variable("XDG_SESSION_TYPE") : "";
    // mutter draws no title bar for a Wayland window and lets none choose its place; through
    // Xwayland the window gets mutter's own title bar and opens where it was designed to.
    if (!PlatformChosen(variable, arguments) && session == "wayland"
        && DesktopIsOneOf(desktop, { "GNOME" }) && xAnswers())
        choice.platform = "xcb";
    choice.withoutGl = !Given(variable("QT_XCB_GL_INTEGRATION"));
    // These are the desktops for which the toolkit loads its GTK3 theme, and GTK 3 with it. The
    // window's face and colours are its own, so under the desktops' default styles the theme
    // changes none of its pixels, while it costs start-up time and memory at every start.
    choice.withoutDesktopTheme = !Given(variable("QT_QPA_PLATFORMTHEME"))
        && !OptionGiven(arguments, "platformtheme")
        && DesktopIsOneOf(desktop, { "GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE" });
    return choice;
}
