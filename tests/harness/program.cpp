// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string OutputFile()
{
    std::string name = (std::filesystem::temp_directory_path() / "program.XXXXXX").string();
    const int file = mkstemp(name.data());
    if (file < 0)
        return {};
    close(file);
    return name;
}

// The variables by which Qt picks its platform and finds a display: the session names those it
// has, and the rest are removed.
ChildProcess::Variables OnlyThisSession(const ChildProcess::Variables& session)
{
    ChildProcess::Variables variables { { "DISPLAY", {} }, { "WAYLAND_DISPLAY", {} },
        { "QT_QPA_PLATFORM", {} }, { "XDG_SESSION_TYPE", {} } };
    for (const auto& [name, value] : session)
        variables[name] = value;
    return variables;
}

} // namespace

Program::Program(const std::string& path, const ChildProcess::Variables& session)
    : output(OutputFile())
    , program({ path }, OnlyThisSession(session), output)
{ }

Program::~Program()
{
    if (!output.empty())
        std::remove(output.c_str());
}

std::string Program::printed() const
{
    std::ostringstream text;
    text << std::ifstream(output).rdbuf();
    return text.str();
}
