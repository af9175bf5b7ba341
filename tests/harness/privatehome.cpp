// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/privatehome.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <vector>

// Through Qt's environment functions, which hold the lock its readers take: Qt Test's watchdog
// thread reads the environment as each test function begins, beside these changes.
PrivateHome::PrivateHome()
{
    if (path().empty())
        return;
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
        std::filesystem::create_directories(path() + place);
        qputenv(variable.c_str(), QByteArray::fromStdString(path() + place));
    }
    // The runtime directory must be the user's alone, or its users refuse it.
    std::filesystem::permissions(path() + "/run", std::filesystem::perms::owner_all);
}

PrivateHome::~PrivateHome()
{
    for (const auto& [variable, value] : former)
        if (value)
            qputenv(variable.c_str(), QByteArray::fromStdString(*value));
        else
            qunsetenv(variable.c_str());
}
