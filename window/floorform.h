// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The floor for start-up: the program's form as its description lays it out, with the same face,
// texts and mode captions, and no logic, no icon and no drill behind it.
void BuildFloorForm(QWidget& window);
