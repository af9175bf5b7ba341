// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <string>

// The real program, started as a desktop session starts it: on the display that the given
// variables name and on no other, whatever display or platform the caller's own environment
// names. What it prints goes to a file of its own, read back with printed().
class Program {
public:
    Program(const std::string& path, const ChildProcess::Variables& session);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ChildProcess& process() { return program; }
    // All the program has printed so far, on stdout and stderr together.
    std::string printed() const;

private:
    std::string output;
    ChildProcess program;
};
