// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waylandlog.h"

#include <poll.h>
#include <regex>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A request as weston's "proto" scope logs it:
// [time][proto] client 0x55d0 rq xdg_toplevel@14.set_title("Цифрянка")
const std::regex request(R"(\] client (\S+) rq (\w+@\d+)\.(\w+)\((.*)\)$)");
const std::regex newId(R"(new id (\w+@\d+))");
const std::regex object(R"((wl_surface@\d+))");
const std::regex quoted(R"re("(.*)")re");

// Returns the first capture group of the first match, or an empty string when the pattern does not
// occur.
std::string Match(const std::string& text, const std::regex& pattern)
{
    std::smatch match;
    return std::regex_search(text, match, pattern) ? match[1].str() : std::string();
}

} // namespace

WaylandLog::WaylandLog(const std::string& path)
    : log(path)
    , watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    // The descriptor is non-blocking so that the loop draining its events can stop once none are
    // left.
    if (watch >= 0)
        inotify_add_watch(watch, path.c_str(), IN_MODIFY);
    log.seekg(0, std::ios::end);
}

WaylandLog::~WaylandLog()
{
    if (watch >= 0)
        close(watch);
}

// Follows one log line through the chain xdg_toplevel, xdg_surface, wl_surface, and returns true
// only on the commit that shows a window with the wanted title. Other lines just update the maps
// or are ignored.
bool WaylandLog::read(const std::string& line, const std::string& title)
{
    std::smatch match;
    if (!std::regex_search(line, match, request))
        return false;
    // Object numbers are unique only within one client, so keys carry the client too: the sample
    // line above gives the target "0x55d0 xdg_toplevel@14".
    const std::string client = match[1].str() + " ";
    const std::string target = client + match[2].str();
    const std::string method = match[3].str();
    const std::string arguments = match[4].str();

    if (method == "get_xdg_surface") {
        surfaceOfXdgSurface[client + Match(arguments, newId)] = client + Match(arguments, object);
    } else if (method == "get_toplevel") {
        const std::string toplevel = client + Match(arguments, newId);
        surfaceOfToplevel[toplevel] = surfaceOfXdgSurface[target];
        toplevels[toplevel] = {};
    } else if (method == "set_title" && toplevels.count(target)) {
        toplevels[target].title = Match(arguments, quoted);
    } else if (method == "set_app_id" && toplevels.count(target)) {
        toplevels[target].appId = Match(arguments, quoted);
    } else if (method == "attach") {
        // Attaching nil removes the surface's content, so a commit after it does not count as
        // drawn.
        attached[target] = arguments.rfind("nil", 0) != 0;
    } else if (method == "commit" && attached[target]) {
        // The attached state outlasts a commit, so a title set after the first drawn frame is
        // still matched at the surface's next commit.
        for (auto& [toplevel, surface] : surfaceOfToplevel) {
            Toplevel& seen = toplevels[toplevel];
            if (surface == target && seen.title == title) {
                seen.drawn = true;
                found = seen;
                return true;
            }
        }
    }
    return false;
}

WaylandLog::Toplevel WaylandLog::waitForDrawnToplevel(
    const std::string& title, std::chrono::milliseconds timeout)
{
    // Only clients that come after this call count: object names are reused by the next one.
    surfaceOfXdgSurface.clear();
    surfaceOfToplevel.clear();
    toplevels.clear();
    attached.clear();
    found = {};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (log) {
        std::string chunk(4096, '\0');
        log.read(chunk.data(), std::streamsize(chunk.size()));
        chunk.resize(std::size_t(log.gcount()));
        // A read that reaches the end of the file sets eof and fail; without clearing them the
        // loop would end and later reads would get nothing.
        log.clear();
        // A chunk may stop in the middle of a line, so the tail waits here until its newline
        // arrives.
        partial += chunk;
        std::size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            const std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            if (read(line, title))
                return found;
        }
        if (!chunk.empty())
            continue;

        // Sleep only after a read that found nothing. A write landing between that read and the
        // poll leaves its event queued, so the poll returns at once.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd descriptor { watch, POLLIN, 0 };
        if (left.count() <= 0 || poll(&descriptor, 1, int(left.count())) <= 0)
            break;
        char events[4096];
        // Drained before the next read, so old events cannot wake the next poll while data written
        // from now on still can.
        while (::read(watch, events, sizeof events) > 0) { }
    }
    return found;
}
