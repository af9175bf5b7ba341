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
// show, so the answer field carries the example, «Закончить» the tally and «Начать» the mode
// it will start. Called whenever the labels or the mode change.
void DescribeForScreenReader(Ui::TForm1& form);

// What a listener needs that the eye takes from the layout: the mode list's name apart from
// the tab it lies on, each mode's place in the list, and the credits reachable by the keyboard,
// as a text to stop at that shows no caret and no focus frame. Called once, when the form is
// made.
void PrepareForScreenReader(Ui::TForm1& form);

// Finish leaves the focus where it is, so nothing else would make a screen reader speak the
// tally it shows.
void AnnounceTally(Ui::TForm1& form);
