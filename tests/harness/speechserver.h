// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <string>

// speech-dispatcher with the espeak-ng voice, speaking to no sound device: a screen reader
// talks to it as to a real one, and nothing is heard.
class SpeechServer {
public:
    // Its settings, socket and logs live in `directory`.
    explicit SpeechServer(const std::string& directory);

    // For SPEECHD_ADDRESS; empty when the server did not come up.
    const std::string& address() const { return listening; }

private:
    std::string socket;
    ChildProcess server;
    std::string listening;
};
