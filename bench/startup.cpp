// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against the floor, under Xvfb and under a headless weston: wall time
// from spawning the process to its window being shown, and resident memory a second later. Runs
// alternate program, floor, program, floor, first on X11 and then on Wayland, so that all four
// see the same machine; each round gives one ratio of each kind.
//
// Usage: startup PROGRAM FLOOR [ROUNDS]
#include "waylandlog.h"
#include "weston.h"
#include "xclient.h"
#include "xserver.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// The caller's environment with the display variables of one session in place of its own.
std::vector<std::string> Environment(const std::vector<std::string>& session)
{
    std::vector<std::string> kept;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "XDG_RUNTIME_DIR"
            && name != "XDG_SESSION_TYPE" && name != "QT_QPA_PLATFORM")
            kept.push_back(entry);
    }
    kept.insert(kept.end(), session.begin(), session.end());
    return kept;
}

// A program under one display server, with what it prints on stderr kept in a file.
class Started {
public:
    Started(const std::string& program, std::vector<std::string> environment, int stderrFile)
    {
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        char* argv[] = { const_cast<char*>(program.c_str()), nullptr };
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, stderrFile, 2);
        at = Clock::now();
        const int spawned
            = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            std::fprintf(stderr, "cannot start %s\n", program.c_str());
            std::exit(1);
        }
    }

    // Called once the window shows: the time so far, and the memory a second later.
    Run shown(const std::string& program, bool appeared)
    {
        const auto now = Clock::now();
        if (!appeared) {
            std::fprintf(stderr, "%s never showed its window\n", program.c_str());
            std::exit(1);
        }
        Run run;
        run.milliseconds = std::chrono::duration<double, std::milli>(now - at).count();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.residentMiB = StatusMiB(pid, "VmRSS");
        run.peakMiB = StatusMiB(pid, "VmHWM");
        return run;
    }

    void ended() { waitpid(pid, nullptr, 0); }
    pid_t id() const { return pid; }

private:
    pid_t pid = 0;
    Clock::time_point at;
};

Run StartInX11(XClient& x, const std::vector<std::string>& environment, const std::string& program,
    int stderrFile)
{
    Started started(program, environment, stderrFile);
    const xcb_window_t window = x.waitForMappedWindow(title, std::chrono::seconds(30));
    const Run run = started.shown(program, window != XCB_WINDOW_NONE);
    x.close(window);
    started.ended();
    return run;
}

// A window is shown on Wayland when its first frame is committed. Headless weston cannot ask it
// to close, so the program is ended by its PID.
Run StartInWayland(WaylandLog& log, const std::vector<std::string>& environment,
    const std::string& program, int stderrFile)
{
    Started started(program, environment, stderrFile);
    const bool drawn = log.waitForDrawnToplevel(title, std::chrono::seconds(30)).drawn;
    const Run run = started.shown(program, drawn);
    kill(started.id(), SIGTERM);
    started.ended();
    return run;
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

// Bytes a program printed on stderr over all its runs.
long Printed(int file) { return long(lseek(file, 0, SEEK_END)); }

int TemporaryFile()
{
    std::string name = (std::filesystem::temp_directory_path() / "startup.XXXXXX").string();
    const int file = mkstemp(name.data());
    unlink(name.c_str());
    return file;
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

    XServer server(XVFB_PATH);
    XClient x(server.display());
    Weston compositor(WESTON_PATH);
    if (server.display().empty() || !x.connected() || !compositor.ready()) {
        std::fprintf(stderr, "no X server or no Wayland compositor\n");
        return 1;
    }
    WaylandLog log(compositor.protocolLog());
    // An X session has a runtime folder of its own too; without one Qt says it made one up.
    std::string runtime = (std::filesystem::temp_directory_path() / "runtime.XXXXXX").string();
    if (!mkdtemp(runtime.data()))
        return 1;
    const std::vector<std::string> onX11 = Environment(
        { "DISPLAY=" + server.display(), "XDG_RUNTIME_DIR=" + runtime, "XDG_SESSION_TYPE=x11" });
    const std::vector<std::string> onWayland
        = Environment({ std::string("WAYLAND_DISPLAY=") + Weston::display,
            "XDG_RUNTIME_DIR=" + compositor.runtimeDir(), "XDG_SESSION_TYPE=wayland" });
    const int printed[2] = { TemporaryFile(), TemporaryFile() };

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
    const long warned[2] = { Printed(printed[0]), Printed(printed[1]) };
    std::printf("| bytes printed on stderr, all runs on both | %ld | %ld | | none | %s |\n",
        warned[0], warned[1], warned[0] == 0 ? "met" : "MISSED");
    return 0;
}
