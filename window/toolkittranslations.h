// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// The window is Russian whatever the desktop's language, so the toolkit's own texts that the
// pupil can meet (the answer field's context menu) are Russian too, where Qt's translations
// are installed.
void InstallToolkitTranslations(QCoreApplication& application);
