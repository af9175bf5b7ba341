// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSize;
class QTabWidget;

// The smallest text on a touch screen a pupil reads without bringing it to their eyes.
constexpr int LeastTextSize = 16;

// Lays the window's pages out anew for their present size, each control a finger's size: on the
// drill page the example, the field and «Ответить» in the first row, where a phone's keyboard
// does not cover them, then the other two buttons, as the row has room, and the counts below;
// the modes in as many columns as the page's height needs; the credits across the page.
void LayOutForFingers(QTabWidget& pages, QSize area);
