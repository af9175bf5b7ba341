// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Orca, the screen reader, on an X display, listening on an accessibility bus and speaking
// through a speech server, with its debug log on. What it says is read back from the
// "SPEECH OUTPUT" lines of that log, the form Orca's own regression tests compare.
class ScreenReader {
public:
    // Orca's settings live in `directory`.
    ScreenReader(const std::string& display, const std::string& sessionBus,
        const std::string& speechServer, const std::string& directory);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // True once Orca has spoken its greeting, which it does when it listens to everything.
    bool ready() const { return greeted; }

    // Everything Orca has said so far, in order, one entry for each utterance.
    std::vector<std::string> said() const;

    // How many lines Orca has logged so far, and whether it has logged nothing for the
    // given time. Orca logs every event it takes, so a quiet log means it has handled all
    // the events sent to it, and said all it is going to say about them.
    std::size_t linesLogged() const;
    bool quietFor(std::chrono::milliseconds time) const;

private:
    void listen();

    int terminal = -1;
    int ownEnd = -1;
    std::unique_ptr<ChildProcess> orca;
    std::thread listener;
    mutable std::mutex heard;
    std::vector<std::string> utterances;
    std::size_t lines = 0;
    std::chrono::steady_clock::time_point lastLine = std::chrono::steady_clock::now();
    bool greeted = false;
};
