// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/harness/runtimefolder.h"

#include <map>
#include <optional>
#include <string>

// A fresh home directory for this process and all it starts from now on: HOME and the XDG
// base directories point into it, so a desktop program started by a test neither reads the
// user's settings nor leaves its own behind. Removed with its contents at the end, when
// the variables get their former values back.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    // Empty when no directory could be made.
    const std::string& path() const { return directory.path(); }

private:
    RuntimeFolder directory { "home" };
    std::map<std::string, std::optional<std::string>> former;
};
