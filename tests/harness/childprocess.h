// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started in a process group of its own, so that ending it also ends whatever
// helpers it spawned. Ended by SIGTERM to the group when the object goes.
class ChildProcess {
public:
    // Variables given no value are removed from the program's environment.
    using Variables = std::map<std::string, std::optional<std::string>>;

    // The program is looked up on PATH unless its name holds a slash. The environment is this
    // process's own with the given variables set over it. Output goes to the file named by
    // `output`, or nowhere when it is empty. Descriptors without close-on-exec are inherited.
    ChildProcess(const std::vector<std::string>& argv, const Variables& variables,
        const std::string& output = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid > 0; }
    pid_t id() const { return pid; }
    // False once the program has exited, which a starter waiting for it to be ready
    // takes as failure.
    bool running();

    struct Exit {
        bool normal = false; // exited by itself, not by a signal
        int code = 0; // its exit status, or the signal that ended it
    };
    // How the program ended, or nothing while it still runs when the time is up.
    std::optional<Exit> waitForExit(std::chrono::milliseconds timeout);
    // Asks the program alone, not its group, to end, as a session does when it logs out.
    void terminate();

private:
    pid_t pid = -1;
    std::optional<Exit> ended;
};
