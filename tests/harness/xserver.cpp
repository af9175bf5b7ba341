// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

XServer::XServer(const std::string& xvfb, const std::string& screen)
{
    int report[2];
    if (pipe(report) != 0)
        return;
    // -displayfd: the server takes the first free display and writes its number there.
    const std::string fd = std::to_string(report[1]);
    const char* argv[] = { xvfb.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen",
        "0", screen.c_str(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned
        = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    if (spawned != 0) {
        pid = -1;
        close(report[0]);
        return;
    }

    std::string number;
    char ch;
    while (read(report[0], &ch, 1) == 1 && ch != '\n')
        number += ch;
    close(report[0]);
    if (!number.empty())
        name = ":" + number;
}

XServer::~XServer()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}
