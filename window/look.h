// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTabWidget;
class QWidget;

// The design's 8-point face. Set on the form before its controls are made, so each takes it
// up once as it is created.
void UseDesignFace(QWidget& form);

// The tab row lies on the window's own sky blue; its captions keep the design's black there,
// whatever the desktop's style and colour scheme.
void KeepTabsOnSkyBlue(QTabWidget& pages);

// The pages are the sky blue too, under any colour scheme, so what is written straight on them,
// the labels, the group's title and its items, keeps the design's black as well. The field and
// the buttons, which the style draws on backgrounds of their own, keep the desktop's colours.
// Called once every control is made.
void KeepCaptionsBlackOnSkyBlue(QTabWidget& pages);
