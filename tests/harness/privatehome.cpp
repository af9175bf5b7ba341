// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/privatehome.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

PrivateHome::PrivateHome()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string name = std::string(temporary && *temporary ? temporary : "/tmp") + "/home.XXXXXX";
    if (!mkdtemp(name.data()))
        return;
    directory = name;
    const std::vector<std::pair<std::string, std::string>> places {
        { "HOME", "" },
        { "XDG_RUNTIME_DIR", "/run" },
        { "XDG_CONFIG_HOME", "/.config" },
        { "XDG_DATA_HOME", "/.local/share" },
        { "XDG_CACHE_HOME", "/.cache" },
        { "XDG_STATE_HOME", "/.local/state" },
    };
    for (const auto& [variable, place] : places) {
        const char* value = std::getenv(variable.c_str());
        former[variable] = value ? std::optional<std::string>(value) : std::nullopt;
        std::filesystem::create_directories(directory + place);
        setenv(variable.c_str(), (directory + place).c_str(), 1);
    }
    // The runtime directory must be the user's alone, or its users refuse it.
    std::filesystem::permissions(directory + "/run", std::filesystem::perms::owner_all);
}

PrivateHome::~PrivateHome()
{
    for (const auto& [variable, value] : former)
        if (value)
            setenv(variable.c_str(), value->c_str(), 1);
        else
            unsetenv(variable.c_str());
    std::error_code ignored;
    if (!directory.empty())
        std::filesystem::remove_all(directory, ignored);
}
