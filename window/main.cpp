// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayprobe.h"
#include "form1.h"
#include "toolkittranslations.h"
#include "utf8locale.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without a display Qt aborts with a page of plugin advice; a pupil's teacher needs one line.
    if (!PlatformChosen(argc, argv) && !DisplayAnswers()) {
        std::fputs("tsifryanka: no graphical display answers to open the window on "
                   "(check DISPLAY or WAYLAND_DISPLAY)\n",
            stderr);
        return EXIT_FAILURE;
    }

    ChooseUtf8CharacterSet();
    QApplication application(argc, argv);
    InstallToolkitTranslations(application);
    // Lets docks and task bars match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tsifryanka.Tsifryanka"));
    TForm1 Form1;
    application.setWindowIcon(Form1.windowIcon());
    Form1.show();
    return application.exec();
}
