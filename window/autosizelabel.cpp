// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/autosizelabel.h"

void AutoSizeLabel::setCaption(const QString& caption)
{
    setText(caption);
    adjustSize();
}
