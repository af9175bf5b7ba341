// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/privatedisplays.h"

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const socketFolder = "/tmp/.X11-unix";

bool Write(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = write(file, text.data(), text.size()) == ssize_t(text.size());
    close(file);
    return written;
}

// Without root the namespaces need a user namespace of their own, where this user is root.
bool Unshare()
{
    if (geteuid() == 0)
        return unshare(CLONE_NEWNS | CLONE_NEWNET) == 0;
    const uid_t user = geteuid();
    const gid_t group = getegid();
    return unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) == 0
        && Write("/proc/self/setgroups", "deny")
        && Write("/proc/self/uid_map", "0 " + std::to_string(user) + " 1")
        && Write("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
}

bool Isolate()
{
    if (!Unshare())
        return false;
    // The new socket folder must not show through to the mounts this namespace was copied
    // from. In a chroot whose root is no mount point, the mounts were already made private
    // around it.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        && mount(nullptr, "/tmp", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    // Only the folder of the X sockets is made anew: the rest of /tmp may hold the very tree
    // under test. The lock files beside it stay shared, so servers in here and out there still
    // keep to display numbers of their own.
    mkdir(socketFolder, 01777);
    return mount("tmpfs", socketFolder, "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0;
}

} // namespace

bool KeepDisplaysPrivate()
{
    static const bool apart = Isolate();
    return apart;
}
