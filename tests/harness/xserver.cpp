// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/xserver.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> Command(
    const std::string& screen, std::optional<int> dpi, int reportDescriptor)
{
    // -displayfd: the server takes the first free display and writes its number there.
    std::vector<std::string> command { "Xvfb", "-displayfd", std::to_string(reportDescriptor),
        "-nolisten", "tcp", "-screen", "0", screen };
    if (dpi)
        command.insert(command.end(), { "-dpi", std::to_string(*dpi) });
    return command;
}

} // namespace

// Only the write end reaches the server: the read end is closed in it at start.
XServer::Report::Report()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    read = ends[0];
    write = ends[1];
    fcntl(write, F_SETFD, 0);
}

XServer::Report::~Report()
{
    if (read >= 0)
        close(read);
    if (write >= 0)
        close(write);
}

XServer::XServer(const std::string& screen, std::optional<int> dpi)
    : server(Command(screen, dpi, report.write), {})
{
    if (report.read < 0 || !server.started())
        return;
    // Once the server holds the write end, reading ends when it has written or has gone.
    close(report.write);
    report.write = -1;
    std::string number;
    char ch;
    while (::read(report.read, &ch, 1) == 1 && ch != '\n')
        number += ch;
    if (!number.empty())
        name = ":" + number;
}
