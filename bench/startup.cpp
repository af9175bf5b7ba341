// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against the floor, under Xvfb and under a headless weston: wall time
// from spawning the process to its window being shown, and resident memory a second later. Runs
// alternate program, floor, program, floor, first on X11 and then on Wayland, so that all four
// see the same machine; each round gives one ratio of each kind.
//
// Usage: startup PROGRAM FLOOR [ROUNDS]
#include "program.h"
#include "waylandlog.h"
#include "weston.h"
#include "xclient.h"
#include "xserver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const std::string title = "Цифрянка";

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

// Starts the program on one display server and waits until `shown` says its window shows:
// the time to then, and the memory a second later. `end` closes it. What it printed is added
// to `printed`.
template <class Shown, class End>
Run Measure(const std::string& path, const ChildProcess::Variables& session, long& printed,
    Shown shown, End end)
{
    const auto at = Clock::now();
    Program program(path, session);
    if (!program.process().started() || !shown()) {
        std::fprintf(stderr, "%s never showed its window\n", path.c_str());
        std::exit(1);
    }
    Run run;
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - at).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run.residentMiB = StatusMiB(program.process().id(), "VmRSS");
    run.peakMiB = StatusMiB(program.process().id(), "VmHWM");
    end(program);
    program.process().waitForExit(std::chrono::seconds(10));
    printed += long(program.printed().size());
    return run;
}

Run StartInX11(
    XClient& x, const ChildProcess::Variables& session, const std::string& path, long& printed)
{
    xcb_window_t window = XCB_WINDOW_NONE;
    return Measure(
        path, session, printed,
        [&] {
            window = x.waitForMappedWindow(title, std::chrono::seconds(30));
            return window != XCB_WINDOW_NONE;
        },
        [&](Program&) { x.close(window); });
}

// A window is shown on Wayland when its first frame is committed. Headless weston cannot ask it
// to close, so the program is ended by its PID.
Run StartInWayland(
    WaylandLog& log, const ChildProcess::Variables& session, const std::string& path, long& printed)
{
    return Measure(
        path, session, printed,
        [&] { return log.waitForDrawnToplevel(title, std::chrono::seconds(30)).drawn; },
        [](Program& program) { program.process().terminate(); });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::vector<double> time, resident, peak;
    void add(const Run& run)
    {
        time.push_back(run.milliseconds);
        resident.push_back(run.residentMiB);
        peak.push_back(run.peakMiB);
    }
};

const char* Verdict(double ratio, double target) { return ratio <= target ? "met" : "MISSED"; }

void PrintServer(
    const char* server, const char* shown, const Series& program, const Series& floor, int rounds)
{
    std::vector<double> timeRatios, residentRatios;
    for (std::size_t i = 0; i < program.time.size(); ++i) {
        timeRatios.push_back(program.time[i] / floor.time[i]);
        residentRatios.push_back(program.resident[i] / floor.resident[i]);
    }
    const double time = Median(timeRatios), resident = Median(residentRatios);
    std::printf("| %s: start-up to %s, median of %d | %.1f ms | %.1f ms | %.3f | ≤ 1.02 | %s |\n",
        server, shown, rounds, Median(program.time), Median(floor.time), time, Verdict(time, 1.02));
    std::printf("| %s: resident memory (VmRSS) 1 s later | %.1f MiB | %.1f MiB | %.3f | ≤ 1.02 | "
                "%s |\n",
        server, Median(program.resident), Median(floor.resident), resident,
        Verdict(resident, 1.02));
    std::printf("| %s: peak resident memory (VmHWM) | %.1f MiB | %.1f MiB | %.3f | | |\n", server,
        Median(program.peak), Median(floor.peak), Median(program.peak) / Median(floor.peak));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup PROGRAM FLOOR [ROUNDS]\n");
        return 2;
    }
    const std::string programs[2] = { argv[1], argv[2] };
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 20;

    XServer server;
    XClient x(server.display());
    Weston compositor;
    if (server.display().empty() || !x.connected() || !compositor.ready()) {
        std::fprintf(stderr, "no X server or no Wayland compositor\n");
        return 1;
    }
    WaylandLog log(compositor.protocolLog());
    // An X session has a runtime folder of its own too; without one Qt says it made one up.
    std::string runtime = (std::filesystem::temp_directory_path() / "runtime.XXXXXX").string();
    if (!mkdtemp(runtime.data()))
        return 1;
    const ChildProcess::Variables onX11 { { "DISPLAY", server.display() },
        { "XDG_RUNTIME_DIR", runtime }, { "XDG_SESSION_TYPE", "x11" } };
    const ChildProcess::Variables onWayland { { "WAYLAND_DISPLAY", Weston::display },
        { "XDG_RUNTIME_DIR", compositor.runtimeDir() }, { "XDG_SESSION_TYPE", "wayland" } };
    long printed[2] = { 0, 0 };

    // One warm-up round fills the page cache and fontconfig's caches for all four.
    for (int which = 0; which < 2; ++which) {
        StartInX11(x, onX11, programs[which], printed[which]);
        StartInWayland(log, onWayland, programs[which], printed[which]);
    }

    Series x11[2], wayland[2];
    std::vector<double> waylandTime, waylandResident;
    for (int i = 0; i < rounds; ++i) {
        for (int which = 0; which < 2; ++which)
            x11[which].add(StartInX11(x, onX11, programs[which], printed[which]));
        for (int which = 0; which < 2; ++which)
            wayland[which].add(StartInWayland(log, onWayland, programs[which], printed[which]));
        waylandTime.push_back(wayland[0].time.back() / x11[0].time.back());
        waylandResident.push_back(wayland[0].resident.back() / x11[0].resident.back());
    }
    std::filesystem::remove_all(runtime);

    PrintServer("X11", "window mapped", x11[0], x11[1], rounds);
    PrintServer("Wayland", "first frame", wayland[0], wayland[1], rounds);
    const double time = Median(waylandTime), resident = Median(waylandResident);
    std::printf("| tsifryanka, Wayland against X11: start-up | %.1f ms | %.1f ms (X11) | %.3f | "
                "≤ 1.10 | %s |\n",
        Median(wayland[0].time), Median(x11[0].time), time, Verdict(time, 1.10));
    std::printf("| tsifryanka, Wayland against X11: resident memory | %.1f MiB | %.1f MiB (X11) | "
                "%.3f | ≤ 1.10 | %s |\n",
        Median(wayland[0].resident), Median(x11[0].resident), resident, Verdict(resident, 1.10));
    std::printf("| bytes printed, all runs on both | %ld | %ld | | none | %s |\n", printed[0],
        printed[1], printed[0] == 0 ? "met" : "MISSED");
    return 0;
}
