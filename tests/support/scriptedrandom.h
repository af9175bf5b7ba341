// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/randomsource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Hands out a fixed list of draws and writes down what was asked of it: "R" for a reseed,
// the bound for each draw. A test can then state "these draws in this order give this
// example" and see which kind of draw each one was.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<int> draws)
        : draws(std::move(draws))
    { }

    void ReseedRandom() override { calls << QStringLiteral("R"); }

    int RandomBelow(int n) override
    {
        calls << QString::number(n);
        // Running out ends a rejection loop that would otherwise spin on the last pair.
        if (next == draws.size())
            throw std::out_of_range("the script has no more draws");
        const int value = draws[next++];
        if (value < 0 || value >= n)
            throw std::out_of_range("a scripted draw lies outside its bound");
        return value;
    }

    QString trace() const { return calls.join(QLatin1Char(' ')); }
    bool exhausted() const { return next == draws.size(); }

private:
    QList<int> draws;
    qsizetype next = 0;
    QStringList calls;
};
