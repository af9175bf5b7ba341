// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"
#include "window/toolkittranslations.h"

#include <QApplication>

// The three ways in. On Linux the program asks the session what to open its window on before the
// toolkit starts; on Windows there is always a desktop, and nothing to choose between; in the
// browser the page is the display, and the program adds to the page once the toolkit runs.
#if defined(Q_OS_LINUX)
#include "startup/linux/beforetoolkit.h"

#include <cstdlib>
#elif defined(Q_OS_WIN)
#elif defined(Q_OS_WASM)
#include "startup/web/afterfirstframe.h"
#include "startup/web/designfaces.h"
#include "startup/web/pagecredits.h"
#include "startup/web/screenfit.h"
#include "startup/web/screenreader.h"
#else
#error "Цифрянка starts on Linux, on Windows and in the browser only"
#endif

int main(int argc, char* argv[])
{
#if defined(Q_OS_LINUX)
    if (!SettleBeforeToolkit(argc, argv))
        return EXIT_FAILURE;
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
    // The window fills the page with no title bar around it: as designed where that fits, laid
    // out anew for a small or touch screen.
    FitWindowToEachScreen(Form1);
    Form1.showFullScreen();
    // Neither the credits' link nor the screen readers' view is seen at first: both wait until
    // the window is on the screen, which comes sooner without them.
    AfterFirstFrame(Form1, [&Form1] {
        LinkCreditsToPageBeside(Form1);
        OpenToScreenReaders();
    });
#elif defined(Q_OS_LINUX) || defined(Q_OS_WIN)
    Form1.show();
#endif
    return application.exec();
}
