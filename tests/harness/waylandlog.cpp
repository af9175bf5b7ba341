// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/waylandlog.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The word that follows marker in text, up to the next of the stop characters.
std::string After(const std::string& text, const std::string& marker, const char* stop = " ,)")
{
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + marker.size();
    // With no stop character left, the count still reaches past the end, so substr takes the rest
    // of the text.
    return text.substr(from, text.find_first_of(stop, from) - from);
}

} // namespace

WaylandLog::WaylandLog(const std::string& path)
    : log(path)
    , watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    if (watch >= 0)
        inotify_add_watch(watch, path.c_str(), IN_MODIFY);
    log.seekg(0, std::ios::end);
}

WaylandLog::~WaylandLog()
{
    if (watch >= 0)
        close(watch);
}

bool WaylandLog::read(const std::string& line, const std::string& title)
{
    // A request as weston's "proto" scope logs it:
    // [time][proto] client 0x55d0 rq xdg_toplevel@14.set_title("Цифрянка")
    const std::size_t rq = line.find(" rq ");
    const std::size_t open = line.find('(', rq);
    const std::size_t dot = line.rfind('.', open);
    // The first parenthesis after " rq " opens the arguments and the last dot before it ends the
    // object's name, so dots and parentheses inside a title do no harm. An empty line fails the
    // first test, before back() is called on it.
    if (rq == std::string::npos || open == std::string::npos || dot < rq || line.back() != ')')
        return false;
    const std::string client = After(line, " client ") + " ";
    // For the line above, target is "0x55d0 xdg_toplevel@14" and method is "set_title". The client
    // in front keeps equal object names of two clients apart.
    const std::string target = client + line.substr(rq + 4, dot - rq - 4);
    const std::string method = line.substr(dot + 1, open - dot - 1);
    const std::string arguments = line.substr(open + 1, line.size() - open - 2);
    const auto quoted = [&] { return After(arguments, "\"", "\""); };

    if (method == "get_xdg_surface") {
        // Arguments such as "new id xdg_surface@13, wl_surface@12" link the first object to the
        // second.
        surfaceOfXdgSurface[client + After(arguments, "new id ")] = client + After(arguments, ", ");
    } else if (method == "get_toplevel") {
        const std::string toplevel = client + After(arguments, "new id ");
        // Here target is the xdg_surface. One not seen before gives an empty surface, which no
        // commit matches.
        surfaceOfToplevel[toplevel] = surfaceOfXdgSurface[target];
        toplevels[toplevel] = {};
    } else if (method == "set_title" && toplevels.count(target)) {
        toplevels[target].title = quoted();
    } else if (method == "set_app_id" && toplevels.count(target)) {
        toplevels[target].appId = quoted();
    } else if (method == "attach") {
        // Attaching nil takes the buffer away, so a commit after it draws nothing. Otherwise the
        // mark outlasts the commit, and a toplevel titled after its first frame is found at its
        // next commit.
        attached[target] = arguments.rfind("nil", 0) != 0;
    } else if (method == "commit" && attached[target]) {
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
        // Reading up to the end of the file sets the stream's error flags. Unless they are
        // cleared, the loop would end and lines added later would go unread.
        log.clear();
        // A chunk may end inside a line, whose start waits here for the rest.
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

        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A change made after the last read is already queued on the watch, so poll returns at
        // once and no line is slept through.
        pollfd descriptor { watch, POLLIN, 0 };
        if (left.count() <= 0 || poll(&descriptor, 1, int(left.count())) <= 0)
            break;
        char events[4096];
        // Empties the queue, or the next poll would return at once with nothing new. The log is
        // read again only after this, so whatever these events announced is still seen.
        while (::read(watch, events, sizeof events) > 0) { }
    }
    return found;
}
