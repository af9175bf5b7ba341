// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The form's sizes were measured for the design face. Grows every control on a page of the
// form whose text would not show whole in the face found here, keeping its left and top;
// nothing shrinks.
// Labels that fit themselves to their captions fit once now; the wrapped credits keep their
// width and may only grow in height.
void FitToText(QWidget& page);
