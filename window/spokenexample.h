// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Ui {
class TForm1;
}

// The shown example as a listener understands it, with the sign as a Russian word:
// "45+38" becomes "45 плюс 38". Screen readers read "-", "*" and ":" as punctuation
// ("дефис", "звёздочка", "двоеточие"). A text with no sign in it comes back as it is.
QString SpokenExample(const QString& shown);

// A screen reader says the focused control's name and description, not what plain labels
// show, so the answer field carries the example and «Закончить» the tally. Called whenever
// the labels change.
void DescribeForScreenReader(Ui::TForm1& form);

// Finish leaves the focus where it is, so nothing else would make a screen reader speak the
// tally it shows.
void AnnounceTally(Ui::TForm1& form);
