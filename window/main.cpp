// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display Qt aborts with a page of plugin advice; a pupil's teacher needs one line.
bool DisplayNamed() { return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

} // namespace

int main(int argc, char* argv[])
{
    if (!DisplayNamed()) {
        std::fputs("tsifryanka: no graphical display to open the window on "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
            stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    // Lets docks and task bars match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tsifryanka.Tsifryanka"));
    TForm1 Form1;
    application.setWindowIcon(Form1.windowIcon());
    Form1.show();
    return application.exec();
}
