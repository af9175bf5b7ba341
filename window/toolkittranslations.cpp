// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkittranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Loads Qt's own Russian texts whatever the system's language; if that fails, the translator is
// dropped and the program runs on without them.
void InstallToolkitTranslations(QCoreApplication& application)
{
    // Installing takes no ownership, so the application, as parent, keeps the translator alive.
    auto* translator = new QTranslator(&application);
    if (translator->load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
