// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/runtimefolder.h"

#include <cstdlib>
#include <filesystem>

RuntimeFolder::RuntimeFolder(const std::string& name)
    : folder((std::filesystem::temp_directory_path() / (name + ".XXXXXX")).string())
{
    // mkdtemp makes it the user's alone.
    if (!mkdtemp(folder.data()))
        folder.clear();
}

RuntimeFolder::~RuntimeFolder()
{
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::remove_all(folder, ignored);
}
