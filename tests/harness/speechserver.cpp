// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/speechserver.h"

#include "startup/linux/displayprobe.h"
#include "tests/harness/waitfor.h"

#include <fstream>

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

} // namespace

SpeechServer::SpeechServer(const std::string& directory)
    : socket(Configured(directory))
    // In the foreground (-s), with no idle timeout (-t 0): a daemon would leave the
    // process group and outlive the test.
    , server(
          { "speech-dispatcher", "-s", "-t", "0", "-S", socket, "-C", directory, "-L", directory },
          { { "HOME", directory } }, directory + "/speech-dispatcher.out")
{
    if (WaitFor(server, [this] { return UnixSocketAccepts(socket); }))
        listening = "unix_socket:" + socket;
}
