// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenreader.h"

#include "waitfor.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A line reads: <time> - SPEECH OUTPUT: '<the words>'<the voice, in braces>
bool Utterance(const std::string& line, std::string& words)
{
    static const std::string marker = "SPEECH OUTPUT: '";
    const auto start = line.find(marker);
    if (start == std::string::npos)
        return false;
    const std::string rest = line.substr(start + marker.size());
    auto end = rest.find("'{");
    if (end == std::string::npos)
        end = rest.find("' {");
    if (end == std::string::npos)
        end = rest.rfind('\'');
    words = rest.substr(0, end);
    return true;
}

} // namespace

ScreenReader::ScreenReader(const std::string& display, const std::string& sessionBus,
    const std::string& speechServer, const std::string& directory)
{
    // Orca writes its log through Python's buffered files, which would keep the last words
    // back until more came; to a terminal it writes every line at once. So the log goes to
    // a pseudo-terminal whose other end this object reads.
    terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        return;
    const std::string log = ptsname(terminal);
    // Held open while Orca runs: with no one at the other end, reading would fail at once.
    ownEnd = open(log.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw {};
    if (ownEnd < 0 || tcgetattr(ownEnd, &raw) != 0)
        return;
    cfmakeraw(&raw);
    tcsetattr(ownEnd, TCSANOW, &raw);
    listener = std::thread(&ScreenReader::listen, this);

    orca = std::make_unique<ChildProcess>(
        std::vector<std::string> { ORCA_PATH, "--user-prefs", directory, "--debug-file", log },
        std::map<std::string, std::string> { { "DISPLAY", display },
            { "DBUS_SESSION_BUS_ADDRESS", sessionBus }, { "SPEECHD_ADDRESS", speechServer },
            // Settings in memory: no dconf service to start, nothing written anywhere.
            { "GSETTINGS_BACKEND", "memory" } },
        directory + "/orca.out");
    greeted = WaitFor(*orca, [this] { return !said().empty(); });
}

ScreenReader::~ScreenReader()
{
    // Orca ends first; once the last holder of the other end closes it, reading fails and
    // the listener returns.
    orca.reset();
    if (ownEnd >= 0)
        close(ownEnd);
    if (listener.joinable())
        listener.join();
    if (terminal >= 0)
        close(terminal);
}

void ScreenReader::listen()
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        pending.append(buffer, std::size_t(got));
        std::size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            std::string words;
            const bool utterance = Utterance(pending.substr(0, newline), words);
            pending.erase(0, newline + 1);
            const std::lock_guard lock(heard);
            ++lines;
            lastLine = std::chrono::steady_clock::now();
            if (utterance)
                utterances.push_back(words);
        }
    }
}

std::vector<std::string> ScreenReader::said() const
{
    const std::lock_guard lock(heard);
    return utterances;
}

std::size_t ScreenReader::linesLogged() const
{
    const std::lock_guard lock(heard);
    return lines;
}

bool ScreenReader::quietFor(std::chrono::milliseconds time) const
{
    const std::lock_guard lock(heard);
    return std::chrono::steady_clock::now() - lastLine >= time;
}
