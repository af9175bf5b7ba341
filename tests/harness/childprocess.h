// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started in a process group of its own, so that ending it also ends whatever
// helpers it spawned. Ended by SIGTERM to the group when the object goes.
class ChildProcess {
public:
    // The environment is this process's own, with the given variables set over it. Output
    // goes to the file named by `output`, or nowhere when it is empty.
    ChildProcess(const std::vector<std::string>& argv,
        const std::map<std::string, std::string>& variables, const std::string& output = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid > 0; }
    // False once the program has exited, which a starter waiting for it to be ready
    // takes as failure.
    bool running();

private:
    pid_t pid = -1;
    bool reaped = false;
};
