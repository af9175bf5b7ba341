// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the page's first frame: the barest Qt window there is, one label, built for
// the browser as the program is and loaded by Qt's own page.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Цифрянка"));
    window.show();
    return application.exec();
}
