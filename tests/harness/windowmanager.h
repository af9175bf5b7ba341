// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/childprocess.h"

#include <string>

// Openbox managing the windows of an X display, for as long as the object lives.
class WindowManager {
public:
    explicit WindowManager(const std::string& display);

    // True once the manager has answered a request, so it manages the windows mapped after.
    bool ready() const { return managing; }

private:
    ChildProcess openbox;
    bool managing = false;
};
