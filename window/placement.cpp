// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <algorithm>

QPoint PlaceWindow(const QRect& available, const QSize& frame, const QPoint& designed)
{
    const int left = std::min(designed.x(), available.x() + available.width() - frame.width());
    const int top = std::min(designed.y(), available.y() + available.height() - frame.height());
    return { std::max(left, available.x()), std::max(top, available.y()) };
}
