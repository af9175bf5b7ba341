// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Makes the link in the credits of the given window, to the licence texts served beside the
// page, one that a click follows.
void LinkCreditsToPageBeside(QWidget& window);
