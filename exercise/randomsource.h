// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the generators take their numbers from. The program uses one clock-seeded source
// for its whole run; tests substitute a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void ReseedRandom() = 0;
    // A uniformly distributed integer from 0 to n - 1, for n >= 1.
    virtual int RandomBelow(int n) = 0;
};

// The program's source: a clock-seeded engine (clockseededrandom.h) on the steady clock.
RandomSource& ProgramRandom();
