// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// The face is named as a list the form description cannot hold, of faces present only: a missing
// face that is named anyway sends Qt looking for substitutes at start-up. On Linux and in the
// browser: the design face first; where it is missing, the face with Arial's metrics, the closest
// to the design's widths; then whatever sans face the desktop or the toolkit has. Windows' own
// «MS Sans Serif» is a raster face of a few fixed sizes, drawn in a serif or not at all at the
// design's heights: there the faces are Windows' own scalable ones, the design face's TrueType
// successor, then Tahoma, then the system's, and none that only has fixed sizes.
void UseDesignFace(QWidget& form)
{
#if defined(Q_OS_WIN)
    QStringList faces;
    for (const QString& family : { QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
             QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() }) {
        if (QFontDatabase::isSmoothlyScalable(family) && !faces.contains(family))
            faces << family;
    }
#elif defined(Q_OS_LINUX) || defined(Q_OS_WASM)
    const QString designFace = QStringLiteral("MS Sans Serif");
    QStringList faces { QStringLiteral("Liberation Sans") };
    if (QFontDatabase::families().contains(designFace))
        faces.prepend(designFace);
#else
#error "The window knows the faces of Linux, of Windows and of the browser only"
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

// Styles draw the page area in colours of their own, near-white, white or a dark scheme's
// grey, and the pages themselves draw nothing; so each page fills itself with the sky blue.
// Breeze fills a group's frame with a mix of the window's colour and the fields' one: with the
// sky blue for both, the frame is the page's colour too. The items' round marks, filled with
// the fields' colour, keep the desktop's.
void KeepCaptionsBlackOnSkyBlue(QTabWidget& pages)
{
    const QColor skyBlue = pages.palette().color(QPalette::Window);
    for (int page = 0; page < pages.count(); ++page) {
        QWidget& sheet = *pages.widget(page);
        QPalette sky = sheet.palette();
        sky.setColor(QPalette::Window, skyBlue);
        sheet.setPalette(sky);
        sheet.setAutoFillBackground(true);
        for (QWidget* control : sheet.findChildren<QWidget*>()) {
            const bool group = qobject_cast<QGroupBox*>(control);
            const bool item = qobject_cast<QRadioButton*>(control);
            if (!qobject_cast<QLabel*>(control) && !group && !item)
                continue;
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            if (group)
                palette.setColor(QPalette::Base, skyBlue);
            if (item) {
                const QPalette desktop = QApplication::palette(control);
                for (const auto state :
                    { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
                    palette.setColor(state, QPalette::Base, desktop.color(state, QPalette::Base));
            }
            control->setPalette(palette);
        }
    }
}
