// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weston.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The compositor's environment: the caller's, with no display of any kind named in it.
std::vector<std::string> Environment(const std::string& folder, const std::string& notify)
{
    std::vector<std::string> kept;
    // The five names are dropped first because two are added again below, and a duplicate would
    // leave it open which value the compositor sees.
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "WAYLAND_SOCKET"
            && name != "XDG_RUNTIME_DIR" && name != "NOTIFY_SOCKET")
            kept.push_back(entry);
    }
    kept.push_back("XDG_RUNTIME_DIR=" + folder);
    kept.push_back("NOTIFY_SOCKET=" + notify);
    return kept;
}

} // namespace

Weston::Weston(const std::string& weston)
{
    std::string made = (std::filesystem::temp_directory_path() / "weston.XXXXXX").string();
    // mkdtemp replaces the X's in place, so made then holds the real path. On failure folder stays
    // empty and pid stays -1, which leaves the destructor nothing to do.
    if (!mkdtemp(made.data()))
        return;

    // Weston's systemd-notify module says READY=1 on this socket once clients can connect.
    const std::string notify = made + "/ready";
    // Bound before the compositor starts, so its message is queued even if it is sent before the
    // poll below begins.
    const int ready = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, notify.c_str(), sizeof address.sun_path - 1);
    if (ready < 0 || bind(ready, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (ready >= 0)
            close(ready);
        std::filesystem::remove_all(made);
        return;
    }

    const std::string log = "--log=" + made + "/weston.log";
    const std::string socketName = std::string("--socket=") + display;
    const char* argv[] = { weston.c_str(), "--backend=headless-backend.so", socketName.c_str(),
        "--no-config", "--modules=systemd-notify.so", "--debug", "--logger-scopes=log,proto",
        log.c_str(), nullptr };
    std::vector<std::string> environment = Environment(made, notify);
    // These pointers refer into the strings of environment, which must stay unchanged until
    // posix_spawn returns.
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(
        &pid, weston.c_str(), &actions, nullptr, const_cast<char**>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // After a failed spawn the value of pid is unspecified, so it is put back to the one meaning
    // no process.
    if (spawned != 0)
        pid = -1;

    char message[64] = {};
    pollfd descriptor { ready, POLLIN, 0 };
    // The 30000 ms limit applies to each wait, so a message without READY=1 starts it afresh.
    while (pid > 0 && poll(&descriptor, 1, 30000) > 0) {
        // One byte is held back so that the buffer always ends in a zero for strstr.
        const ssize_t got = recv(ready, message, sizeof message - 1, 0);
        if (got > 0 && std::strstr(message, "READY=1")) {
            // Set only here, so a folder that is not empty means the compositor reported ready.
            folder = made;
            break;
        }
    }
    close(ready);
    if (folder.empty()) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Reaped before its folder is removed, so that it no longer writes there and leaves no
            // zombie behind.
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        std::filesystem::remove_all(made);
    }
}

Weston::~Weston()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // With an error code remove_all reports a failed deletion there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
