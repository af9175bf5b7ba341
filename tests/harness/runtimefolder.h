// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A folder private to this user, as a session's runtime folder (XDG_RUNTIME_DIR) or a home must
// be, under the temporary folder and named after what it is for. Removed with its contents when the
// object goes: made before a compositor starts, it outlives it when declared first.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const std::string& name);
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return folder; }

private:
    std::string folder;
};
