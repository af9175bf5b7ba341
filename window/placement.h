// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame opens: at its designed place whenever the whole frame fits the
// screen's available area there; otherwise moved up and left just enough to fit, but never
// past the area's top-left corner. The window is never made smaller.
QPoint PlaceWindow(const QRect& available, const QSize& frame, const QPoint& designed);

// Puts the top-level form at its designed place on its screen, 321,162 frame included, and
// once more when the window manager has framed it and its real frame is known; after that the
// window stays wherever it is moved. The form description keeps only a top-level window's
// size, not where it opens.
void OpenAtDesignedPlace(QWidget& window);
