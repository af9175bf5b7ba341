// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>

// An example read back from the text the pupil sees, such as 45+38 or 56:8, so that a test
// can check the text against its rules and work out the answer on its own.
struct ShownExample {
    int left = 0;
    QChar sign;
    int right = 0;

    // -1 for a division by zero, which no mode may show.
    int answer() const
    {
        switch (sign.toLatin1()) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        default:
            return right ? left / right : -1;
        }
    }
};

// Nothing unless the text is two decimal numbers, without leading zeros, around one sign.
inline std::optional<ShownExample> ReadExample(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(0|[1-9][0-9]*)([-+*:])(0|[1-9][0-9]*)$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return ShownExample { match.captured(1).toInt(), match.captured(2).at(0),
        match.captured(3).toInt() };
}
