// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/weston.h"

#include "tests/harness/waitfor.h"

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Brings up a headless compositor and waits until it reports that clients can connect. The
// constructor depends on member order: the folder exists first, the datagram socket is bound
// inside it next, and the child starts last with that socket's path in NOTIFY_SOCKET. The message
// therefore cannot come before there is a socket to hold it.
Weston::ReadySocket::ReadySocket(const std::string& folder)
    : path(folder + "/ready")
    , descriptor(folder.empty() ? -1 : socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0))
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (descriptor >= 0
        && bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        descriptor = -1;
    }
}

Weston::ReadySocket::~ReadySocket()
{
    if (descriptor >= 0)
        close(descriptor);
}

Weston::Weston()
    : notify(folder.path())
    , compositor({ "weston", "--backend=headless-backend.so", std::string("--socket=") + display,
                     "--no-config", "--modules=systemd-notify.so", "--debug",
                     "--logger-scopes=log,proto", "--log=" + protocolLog() },
          // No display of any other kind is named to it.
          { { "XDG_RUNTIME_DIR", folder.path() }, { "NOTIFY_SOCKET", notify.path },
              { "DISPLAY", {} }, { "WAYLAND_DISPLAY", {} } })
{
    if (notify.descriptor < 0)
        return;
    up = WaitFor(
        compositor,
        [this] {
            char message[64] = {};
            // With nothing queued, recv returns -1 at once and the check is just false. The last
            // byte of the buffer stays zero, so strstr finds an end.
            return recv(notify.descriptor, message, sizeof message - 1, MSG_DONTWAIT) > 0
                && std::strstr(message, "READY=1");
        },
        std::chrono::seconds(30), notify.descriptor);
}
