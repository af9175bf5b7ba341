// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"
#include "window/toolkittranslations.h"

#include <QApplication>

#if defined(Q_OS_WASM)
#include "startup/designfaces.h"
#include "startup/pagecredits.h"
#include "startup/screenreader.h"
#elif !defined(Q_OS_WIN)
#include "startup/displayprobe.h"
#include "startup/toolkitchoice.h"
#include "startup/utf8locale.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>
#endif

int main(int argc, char* argv[])
{
    // On Windows there is always a desktop to open on, and nothing to choose between; in the
    // browser the page is the display.
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    const auto variable = [](const char* name) { return std::getenv(name); };
    const std::vector<std::string_view> arguments(argv, argv + argc);
    // Without a display Qt aborts with a page of plugin advice; a pupil's teacher needs one line.
    if (!PlatformChosen(variable, arguments) && !DisplayAnswers()) {
        std::fputs("tsifryanka: no graphical display answers to open the window on "
                   "(check DISPLAY or WAYLAND_DISPLAY)\n",
            stderr);
        return EXIT_FAILURE;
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
#endif

    QApplication application(argc, argv);
#if defined(Q_OS_WASM)
    AddDesignFaces();
#endif
    InstallToolkitTranslations(application);
    // Lets docks and task bars match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tsifryanka.Tsifryanka"));
    TForm1 Form1;
    application.setWindowIcon(Form1.windowIcon());
#if defined(Q_OS_WASM)
    // The page is as large as the window was designed, with no title bar to put around it.
    LinkCreditsToPageBeside(Form1);
    Form1.showFullScreen();
    OpenToScreenReaders();
#else
    Form1.show();
#endif
    return application.exec();
}
