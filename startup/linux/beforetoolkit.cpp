// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/linux/beforetoolkit.h"

#include "startup/linux/displayprobe.h"
#include "startup/linux/toolkitchoice.h"
#include "startup/linux/utf8locale.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

bool SettleBeforeToolkit(int argc, char* argv[])
{
    const auto variable = [](const char* name) { return std::getenv(name); };
    const std::vector<std::string_view> arguments(argv, argv + argc);
    // Without a display Qt aborts with a page of plugin advice; a pupil's teacher needs one line.
    if (!PlatformChosen(variable, arguments) && !DisplayAnswers()) {
        std::fputs("tsifryanka: no graphical display answers to open the window on "
                   "(check DISPLAY or WAYLAND_DISPLAY)\n",
            stderr);
        return false;
    }

    ChooseUtf8CharacterSet();

    // The toolkit reads these as the application object is made.
    const ToolkitChoice choice = ChooseToolkit(variable, arguments, XAnswers);
    if (!choice.platform.empty())
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    if (choice.withoutGl)
        setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    if (choice.withoutDesktopTheme)
        QGuiApplication::setDesktopSettingsAware(false);
    return true;
}
