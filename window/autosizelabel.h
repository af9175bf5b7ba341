// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that fits itself to its caption, keeping its left and top; the form places its
// labels at fixed positions, so nothing else would resize them when their text grows.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(const QString& caption);
};
