// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Points the credits of the given window at the licence texts served beside the page.
void LinkCreditsToPageBeside(QWidget& window);
