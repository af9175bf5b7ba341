// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// A phone's keyboard types into an input of the page's own, which Qt keeps out of sight, and
// offers what that input asks for: digits, with no suggestions or corrections, for the answer
// field, and no keyboard at all for a button. The input holds only the field's text.
void AskForDigitsFor(QLineEdit& field);
