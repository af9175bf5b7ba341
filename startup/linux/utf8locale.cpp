// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/linux/utf8locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>
#include <strings.h>

namespace {

// Whether the locale the environment names for LC_CTYPE is one of UTF-8. A locale that is
// named but not installed is not: the C library then keeps its plain ASCII.
bool EnvironmentSelectsUtf8()
{
    const std::string current = std::setlocale(LC_CTYPE, nullptr);
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "")) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
    }
    std::setlocale(LC_CTYPE, current.c_str());
    return utf8;
}

} // namespace

void ChooseUtf8CharacterSet()
{
    if (EnvironmentSelectsUtf8())
        return;
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        const std::string locale = all;
        for (const char* category :
            { "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_ADDRESS",
                "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME", "LC_PAPER", "LC_TELEPHONE" })
            setenv(category, locale.c_str(), 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", "C.UTF-8", 1);
}
