// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/speechserver.h"

#include "tests/harness/waitfor.h"

#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Written before the server starts, which is why this comes first in the constructor.
std::string Configured(const std::string& directory)
{
    std::ofstream(directory + "/speechd.conf") << "AudioOutputMethod \"libao\"\n"
                                                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" "
                                                  "\"espeak-ng.conf\"\n"
                                                  "DefaultModule espeak-ng\n";
    // libao's own setting, read from the home of the server and its voice module: its
    // null driver takes the sound and plays it nowhere.
    std::ofstream(directory + "/.libao") << "default_driver=null\n";
    return directory + "/speechd.sock";
}

bool Accepts(const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool accepted
        = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return accepted;
}

} // namespace

SpeechServer::SpeechServer(const std::string& directory)
    : socket(Configured(directory))
    // In the foreground (-s), with no idle timeout (-t 0): a daemon would leave the
    // process group and outlive the test.
    , server(
          { "speech-dispatcher", "-s", "-t", "0", "-S", socket, "-C", directory, "-L", directory },
          { { "HOME", directory } }, directory + "/speech-dispatcher.out")
{
    if (WaitFor(server, [this] { return Accepts(socket); }))
        listening = "unix_socket:" + socket;
}
