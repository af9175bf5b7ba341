// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The shown example as a listener understands it, with the sign as a Russian word:
// "45+38" becomes "45 плюс 38". Screen readers read "-", "*" and ":" as punctuation
// ("дефис", "звёздочка", "двоеточие"). A text with no sign in it comes back as it is.
QString SpokenExample(const QString& shown);
