// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Where the page has a mouse and room for the window as designed, the window stays so. On a touch
// screen, and on a page too small for it, the same controls are laid out anew for the page, a
// finger's size each, and again whenever the page changes size, as a phone turns or its keyboard
// comes up.
void FitWindowToEachScreen(QWidget& window);
