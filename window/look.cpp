// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/look.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// The face is named as a list the form description cannot hold, of faces present only: a missing
// face that is named anyway sends Qt looking for substitutes at start-up. On Linux: the design
// face first; where it is missing, the face with Arial's metrics, the closest to the design's
// widths; then whatever sans face the desktop has. Windows' own «MS Sans Serif» is a raster face
// of a few fixed sizes, drawn in a serif or not at all at the design's heights: there the faces
// are Windows' own scalable ones, the design face's TrueType successor, then Tahoma, then the
// system's, and none that only has fixed sizes.
void UseDesignFace(QWidget& form)
{
#ifdef Q_OS_WIN
    QStringList faces;
    for (const QString& family : { QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
             QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() }) {
        if (QFontDatabase::isSmoothlyScalable(family) && !faces.contains(family))
            faces << family;
    }
#else
    const QString designFace = QStringLiteral("MS Sans Serif");
    QStringList faces { QStringLiteral("Liberation Sans") };
    if (QFontDatabase::families().contains(designFace))
        faces.prepend(designFace);
#endif
    QFont face = form.font();
    face.setFamilies(faces);
    face.setStyleHint(QFont::SansSerif);
    face.setPointSize(8);
    form.setFont(face);
}

// Some styles draw their tabs straight on the window's colour, others from the palette's button
// colour. Both are the sky blue here, so no desktop style can turn the captions light or grey
// over it.
void KeepTabsOnSkyBlue(QTabWidget& pages)
{
    QTabBar& tabs = *pages.tabBar();
    QPalette palette = tabs.palette();
    const QColor skyBlue = palette.color(QPalette::Window);
    for (const auto role : { QPalette::Button, QPalette::Window })
        palette.setColor(role, skyBlue);
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(role, Qt::black);
    tabs.setPalette(palette);
}

void KeepCaptionsBlackOnSkyBlue(QTabWidget& pages)
{
    for (int page = 0; page < pages.count(); ++page) {
        for (QWidget* control : pages.widget(page)->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QGroupBox*>(control)
                && !qobject_cast<QRadioButton*>(control))
                continue;
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            control->setPalette(palette);
        }
    }
}
