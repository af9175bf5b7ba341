// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

// The colour that covers most of an area: behind a caption, what it is written on.
inline QRgb CommonestColour(const QImage& area)
{
    QHash<QRgb, int> counts;
    QRgb commonest = area.pixel(0, 0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (++counts[area.pixel(x, y) | 0xff000000] > counts[commonest])
                commonest = area.pixel(x, y) | 0xff000000;
    return commonest;
}

// The relative luminance of a colour, as contrast is measured for readability.
inline double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
        + 0.0722 * channel(qBlue(rgb));
}

inline double Contrast(QRgb one, QRgb other)
{
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast between the commonest colour of an area, its background, and the colour
// furthest from it, the strokes of its text.
inline double TextContrast(const QImage& area)
{
    const QRgb background = CommonestColour(area);
    double best = 1;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            best = std::max(best, Contrast(background, area.pixel(x, y)));
    return best;
}
