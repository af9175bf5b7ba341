// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/childprocess.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Whether a process of the group still runs. Helpers whose parent has ended are reaped by
// whoever adopted them, which in a container may be nobody, so zombies do not count.
bool GroupRuns(pid_t group)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // The command name in parentheses may hold blanks; the fields after it do not.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0, processGroup = 0;
        if (fields >> state >> parent >> processGroup && processGroup == group && state != 'Z')
            return true;
    }
    return false;
}

} // namespace

ChildProcess::ChildProcess(
    const std::vector<std::string>& argv, const Variables& variables, const std::string& output)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (!equals || !variables.count(std::string(*entry, std::size_t(equals - *entry))))
            entries.emplace_back(*entry);
    }
    for (const auto& [name, value] : variables)
        if (value)
            entries.push_back(name + "=" + *value);
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const std::string sink = output.empty() ? "/dev/null" : output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &actions, 1, sink.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data()) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

bool ChildProcess::running()
{
    if (pid <= 0 || ended)
        return false;
    // Reaped here, the group id stays reserved only while a helper of the group lives on,
    // so the destructor still reaches those helpers and nothing else.
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
        ended = WIFEXITED(status) ? Exit { true, WEXITSTATUS(status) }
                                  : Exit { false, WTERMSIG(status) };
    return !ended;
}

std::optional<ChildProcess::Exit> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ended;
}

void ChildProcess::terminate()
{
    if (running())
        kill(pid, SIGTERM);
}

ChildProcess::~ChildProcess()
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    // The group has a few seconds to end cleanly. A program waiting on a peer that is gone
    // may never get round to its SIGTERM, and is killed with whatever else still runs.
    for (int tries = 0; tries < 250 && GroupRuns(pid); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(-pid, SIGKILL);
    if (!ended)
        waitpid(pid, nullptr, 0);
}
