// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/screenreader.h"

#include "tests/harness/waitfor.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <termios.h>
#include <unistd.h>

namespace {

// A line reads: <time> - SPEECH OUTPUT: '<the words>'<the voice, in braces>. Words with line
// breaks in them, as a text of several lines has, run on over the lines after it up to the
// closing quote, so `words` gathers them and this says whether they are complete.
enum class Speech { None, Complete, RunsOn };

Speech Utterance(const std::string& line, std::string& words)
{
    static const std::string marker = "SPEECH OUTPUT: '";
    std::string rest;
    if (!words.empty()) {
        rest = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        words += '\n';
    } else if (const auto start = line.find(marker); start != std::string::npos) {
        rest = line.substr(start + marker.size());
    } else {
        return Speech::None;
    }
    auto end = rest.find("'{");
    if (end == std::string::npos)
        end = rest.find("' {");
    if (end == std::string::npos)
        end = rest.rfind('\'');
    words += rest.substr(0, end);
    return end == std::string::npos ? Speech::RunsOn : Speech::Complete;
}

// Whether an Orca of this user runs anywhere on the machine, zombies aside.
bool AnotherOrcaRuns()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream status(entry.path() / "status");
        std::string line, name, uid;
        char state = 0;
        while (std::getline(status, line)) {
            std::istringstream fields(line);
            std::string key;
            fields >> key;
            if (key == "Name:")
                fields >> name;
            else if (key == "State:")
                fields >> state;
            else if (key == "Uid:")
                fields >> uid;
        }
        if (name == "orca" && state != 'Z' && uid == std::to_string(getuid()))
            return true;
    }
    return false;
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

    // Orca refuses to start while another Orca of the same user runs anywhere on the
    // machine, as that of a test run beside this one may: so this one waits its turn, and
    // tries again when another got in first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    for (;;) {
        while (AnotherOrcaRuns() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        orca = std::make_unique<ChildProcess>(
            std::vector<std::string> { "orca", "--user-prefs", directory, "--debug-file", log },
            ChildProcess::Variables { { "DISPLAY", display },
                { "DBUS_SESSION_BUS_ADDRESS", sessionBus }, { "SPEECHD_ADDRESS", speechServer },
                // Settings in memory: no dconf service to start, nothing written anywhere.
                { "GSETTINGS_BACKEND", "memory" } },
            directory + "/orca.out");
        greeted = WaitFor(*orca, [this] { return !said().empty(); });
        if (greeted || std::chrono::steady_clock::now() >= deadline)
            return;
        orca.reset();
        if (!AnotherOrcaRuns())
            return;
    }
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
    std::string pending, words;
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
            const Speech speech = Utterance(pending.substr(0, newline), words);
            pending.erase(0, newline + 1);
            const std::lock_guard lock(heard);
            ++lines;
            lastLine = std::chrono::steady_clock::now();
            if (speech == Speech::Complete)
                utterances.push_back(std::move(words));
            if (speech != Speech::RunsOn)
                words.clear();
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
