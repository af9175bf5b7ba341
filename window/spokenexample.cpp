// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenexample.h"

QString SpokenExample(const QString& shown)
{
    QString spoken;
    for (const QChar ch : shown) {
        switch (ch.unicode()) {
        case '+':
            spoken += QStringLiteral(" плюс ");
            break;
        case '-':
            spoken += QStringLiteral(" минус ");
            break;
        case '*':
            spoken += QStringLiteral(" умножить на ");
            break;
        case ':':
            spoken += QStringLiteral(" разделить на ");
            break;
        default:
            spoken += ch;
        }
    }
    return spoken;
}
