// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against the floor, under Xvfb: wall time from spawning the process
// to its window being mapped, and resident memory a second later. Runs alternate A B A B so
// that both see the same machine, and each pair gives one ratio.
//
// Usage: startup PROGRAM FLOOR [PAIRS]
#include "xclient.h"
#include "xserver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double milliseconds = 0;
    double residentMiB = 0;
    double peakMiB = 0;
};

double StatusMiB(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

std::vector<char*> Environment(const std::string& display)
{
    static std::vector<std::string> kept;
    kept.clear();
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            kept.push_back(entry);
    }
    kept.push_back("DISPLAY=" + display);
    std::vector<char*> pointers;
    for (std::string& entry : kept)
        pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}

Run StartOnce(XClient& x, const std::string& display, const std::string& program)
{
    std::vector<char*> environment = Environment(display);
    char* argv[] = { const_cast<char*>(program.c_str()), nullptr };
    Run run;
    pid_t pid = 0;
    const auto started = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environment.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    const xcb_window_t window = x.waitForMappedWindow("Цифрянка", std::chrono::seconds(30));
    const auto mapped = Clock::now();
    if (window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "%s never mapped its window\n", program.c_str());
        std::exit(1);
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(mapped - started).count();

    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.residentMiB = StatusMiB(pid, "VmRSS");
    run.peakMiB = StatusMiB(pid, "VmHWM");
    x.close(window);
    waitpid(pid, nullptr, 0);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup PROGRAM FLOOR [PAIRS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string floor = argv[2];
    const int pairs = argc > 3 ? std::stoi(argv[3]) : 20;

    XServer server(XVFB_PATH);
    XClient x(server.display());
    if (server.display().empty() || !x.connected()) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }

    // One warm-up pair fills the page cache and fontconfig's caches for both.
    StartOnce(x, server.display(), program);
    StartOnce(x, server.display(), floor);

    std::vector<double> time[2], resident[2], peak[2], timeRatios, residentRatios;
    for (int i = 0; i < pairs; ++i) {
        Run runs[2];
        runs[0] = StartOnce(x, server.display(), program);
        runs[1] = StartOnce(x, server.display(), floor);
        for (int which = 0; which < 2; ++which) {
            time[which].push_back(runs[which].milliseconds);
            resident[which].push_back(runs[which].residentMiB);
            peak[which].push_back(runs[which].peakMiB);
        }
        timeRatios.push_back(runs[0].milliseconds / runs[1].milliseconds);
        residentRatios.push_back(runs[0].residentMiB / runs[1].residentMiB);
    }

    const double timeRatio = Median(timeRatios);
    const double residentRatio = Median(residentRatios);
    std::printf(
        "| start-up to window mapped, median of %d | %.1f ms | %.1f ms | %.3f | ≤ 1.05 | %s |\n",
        pairs, Median(time[0]), Median(time[1]), timeRatio, timeRatio <= 1.05 ? "met" : "MISSED");
    std::printf("| resident memory (VmRSS) 1 s after mapping | %.1f MiB | %.1f MiB | %.3f | ≤ 1.10 "
                "| %s |\n",
        Median(resident[0]), Median(resident[1]), residentRatio,
        residentRatio <= 1.10 ? "met" : "MISSED");
    std::printf("| peak resident memory (VmHWM) | %.1f MiB | %.1f MiB | %.3f | | |\n",
        Median(peak[0]), Median(peak[1]), Median(peak[0]) / Median(peak[1]));
    return 0;
}
