// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against the floor, under Xvfb, under a headless weston and in a GNOME
// session under a headless mutter: wall time from spawning the process to its window being shown,
// and resident memory a second later. Runs alternate program, floor, program, floor, on X11, on
// Wayland and on GNOME in turn, so that all six see the same machine; each round gives one ratio
// of each kind. All run on one session bus, as on a desktop.
//
// Usage: startup PROGRAM FLOOR [ROUNDS]
#include "tests/harness/mutter.h"
#include "tests/harness/program.h"
#include "tests/harness/runtimefolder.h"
#include "tests/harness/waylandlog.h"
#include "tests/harness/weston.h"
#include "tests/harness/xclient.h"
#include "tests/harness/xserver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const std::string title = "Цифрянка";

struct Run {
    double milliseconds = 0;
    // To the first flush of the window's pixels.
    double paintedMilliseconds = 0;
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

// Starts the program on one display server and waits until `shown` says its window shows, and
// then until `painted` says its pixels do: the times to then, and the memory a second later.
// `end` closes it. What it printed is added to `printed`.
template <class Shown, class Painted, class End>
Run Measure(const std::string& path, const ChildProcess::Variables& session, long& printed,
    Shown shown, Painted painted, End end)
{
    const auto at = Clock::now();
    Program program(path, session);
    const auto since
        = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - at).count(); };
    Run run;
    const bool appeared = program.process().started() && shown();
    run.milliseconds = since();
    if (!appeared || !painted()) {
        std::fprintf(stderr, "%s never showed its window\n", path.c_str());
        std::exit(1);
    }
    run.paintedMilliseconds = since();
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
        [&] { return x.waitForPaint(window, std::chrono::seconds(30)); },
        [&](Program&) { x.close(window); });
}

// mutter maps the window inside its frame, where the root does not see it map, so there the
// window is shown when its pixels are.
Run StartInGnome(
    XClient& x, const ChildProcess::Variables& session, const std::string& path, long& printed)
{
    xcb_window_t window = XCB_WINDOW_NONE;
    return Measure(
        path, session, printed,
        [&] {
            window = x.waitForPaintedWindow(title, std::chrono::seconds(30));
            return window != XCB_WINDOW_NONE;
        },
        [] { return true; }, [&](Program&) { x.close(window); });
}

// A window is shown on Wayland when its first frame is committed. Headless weston cannot ask it
// to close, so the program is ended by its PID.
Run StartInWayland(
    WaylandLog& log, const ChildProcess::Variables& session, const std::string& path, long& printed)
{
    return Measure(
        path, session, printed,
        [&] { return log.waitForDrawnToplevel(title, std::chrono::seconds(30)).drawn; },
        [] { return true; }, [](Program& program) { program.process().terminate(); });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::vector<double> time, painted, resident, peak;
    void add(const Run& run)
    {
        time.push_back(run.milliseconds);
        painted.push_back(run.paintedMilliseconds);
        resident.push_back(run.residentMiB);
        peak.push_back(run.peakMiB);
    }
};

const char* Verdict(double ratio, double target) { return ratio <= target ? "met" : "MISSED"; }

// The median of the ratios round by round.
double Ratio(const std::vector<double>& over, const std::vector<double>& under)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < over.size(); ++i)
        ratios.push_back(over[i] / under[i]);
    return Median(ratios);
}

void PrintRow(const std::string& measured, double program, double other, const char* unit,
    const char* otherName, double ratio, double target)
{
    std::printf("| %s | %.1f %s | %.1f %s%s | %.3f | ", measured.c_str(), program, unit, other,
        unit, otherName, ratio);
    if (target > 0)
        std::printf("≤ %.2f | %s |\n", target, Verdict(ratio, target));
    else
        std::printf("| |\n");
}

// `target` is 0 where the floor is no like for like.
void PrintServer(const std::string& server, const char* shown, const Series& program,
    const Series& floor, int rounds, double target, bool painted)
{
    PrintRow(server + ": start-up to " + shown + ", median of " + std::to_string(rounds),
        Median(program.time), Median(floor.time), "ms", "", Ratio(program.time, floor.time),
        target);
    if (painted)
        PrintRow(server + ": start-up to the first flush of the window's pixels",
            Median(program.painted), Median(floor.painted), "ms", "",
            Ratio(program.painted, floor.painted), target);
    PrintRow(server + ": resident memory (VmRSS) 1 s later", Median(program.resident),
        Median(floor.resident), "MiB", "", Ratio(program.resident, floor.resident), target);
    PrintRow(server + ": peak resident memory (VmHWM)", Median(program.peak), Median(floor.peak),
        "MiB", "", Median(program.peak) / Median(floor.peak), 0);
}

// The program on one desktop against the same round's run on bare X11.
void PrintAgainstX11(const std::string& desktop, const Series& there, const Series& x11,
    const std::vector<double>& thereTime, const std::vector<double>& x11Time, double target)
{
    PrintRow("tsifryanka, " + desktop + " against X11: start-up", Median(thereTime),
        Median(x11Time), "ms", " (X11)", Ratio(thereTime, x11Time), target);
    PrintRow("tsifryanka, " + desktop + " against X11: resident memory", Median(there.resident),
        Median(x11.resident), "MiB", " (X11)", Ratio(there.resident, x11.resident), target);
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

    // mutter first, as it moves this process apart from every other X server.
    Mutter gnome;
    XServer server;
    XClient x(server.display());
    Weston compositor;
    if (!gnome.ready() || server.display().empty() || !x.connected() || !compositor.ready()) {
        std::fprintf(stderr, "no mutter, no X server or no Wayland compositor\n");
        return 1;
    }
    XClient xwayland(gnome.display());
    WaylandLog log(compositor.protocolLog());
    // An X session has a runtime folder of its own too; without one Qt says it made one up.
    const RuntimeFolder runtime("runtime");
    if (runtime.path().empty())
        return 1;
    ChildProcess::Variables onGnome[2];
    for (const auto& [name, value] : gnome.session())
        onGnome[0][name] = onGnome[1][name] = value;
    // The floor is sent where the program goes by itself, so that both are seen alike.
    onGnome[1]["QT_QPA_PLATFORM"] = "xcb";
    // Bare: on no desktop, but on the one session bus.
    const ChildProcess::Variables onX11 { { "DISPLAY", server.display() },
        { "XDG_RUNTIME_DIR", runtime.path() }, { "XDG_SESSION_TYPE", "x11" },
        { "XDG_CURRENT_DESKTOP", {} },
        { "DBUS_SESSION_BUS_ADDRESS", onGnome[0]["DBUS_SESSION_BUS_ADDRESS"] } };
    const ChildProcess::Variables onWayland { { "WAYLAND_DISPLAY", Weston::display },
        { "XDG_RUNTIME_DIR", compositor.runtimeDir() }, { "XDG_SESSION_TYPE", "wayland" },
        { "XDG_CURRENT_DESKTOP", {} },
        { "DBUS_SESSION_BUS_ADDRESS", onGnome[0]["DBUS_SESSION_BUS_ADDRESS"] } };
    long printed[2] = { 0, 0 };

    // One warm-up round fills the page cache and fontconfig's caches for all six.
    for (int which = 0; which < 2; ++which) {
        StartInX11(x, onX11, programs[which], printed[which]);
        StartInWayland(log, onWayland, programs[which], printed[which]);
        StartInGnome(xwayland, onGnome[which], programs[which], printed[which]);
    }

    Series x11[2], wayland[2], gnomes[2];
    for (int i = 0; i < rounds; ++i) {
        for (int which = 0; which < 2; ++which)
            x11[which].add(StartInX11(x, onX11, programs[which], printed[which]));
        for (int which = 0; which < 2; ++which)
            wayland[which].add(StartInWayland(log, onWayland, programs[which], printed[which]));
        for (int which = 0; which < 2; ++which)
            gnomes[which].add(
                StartInGnome(xwayland, onGnome[which], programs[which], printed[which]));
    }

    PrintServer("X11", "window mapped", x11[0], x11[1], rounds, 1.02, true);
    PrintServer("Wayland", "first frame", wayland[0], wayland[1], rounds, 1.02, false);
    PrintServer("GNOME (mutter, Xwayland)", "the first flush of its pixels", gnomes[0], gnomes[1],
        rounds, 0, false);
    PrintAgainstX11("Wayland", wayland[0], x11[0], wayland[0].time, x11[0].time, 1.10);
    PrintAgainstX11("GNOME", gnomes[0], x11[0], gnomes[0].time, x11[0].painted, 1.25);
    std::printf("| bytes printed, all runs on all three | %ld | %ld | | none | %s |\n", printed[0],
        printed[1], printed[0] == 0 ? "met" : "MISSED");
    return 0;
}
