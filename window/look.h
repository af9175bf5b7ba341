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
