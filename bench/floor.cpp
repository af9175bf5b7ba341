// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt window with the program's form and nothing behind it.
#include "window/floorform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The toolkit's own texts in Russian, as the program has them.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts);
    QWidget window;
    BuildFloorForm(window);
    window.move(321, 162);
    window.show();
    return application.exec();
}
