// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/designfaces.h"

#include <QDir>
#include <QFontDatabase>

// A browser lends Qt none of its faces, and Qt's web platform brings only DejaVu Sans, which sets
// the captions wider than Debian's Liberation Sans does: the program brings the face it is
// designed around, so that its captions fit as on the desktop.
void AddDesignFaces()
{
    const QDir faces(QStringLiteral(":/faces"));
    for (const QString& face : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(face));
}
