// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/mutter.h"

#include "startup/linux/displayprobe.h"
#include "tests/harness/privatedisplays.h"
#include "tests/harness/waitfor.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// mutter names the display it gave Xwayland in its log: "Using public X11 display :0, ...".
std::string LoggedDisplay(const std::string& log)
{
    std::ifstream printed(log);
    const std::string mark = "Using public X11 display ";
    std::string line;
    // A last line still without its newline sets eof and is passed over, so a display name mutter
    // is halfway through writing is never taken.
    while (std::getline(printed, line) && !printed.eof()) {
        const std::size_t at = line.find(mark);
        // With the mark at 0 and the comma at 27, the length is 27 - 0 - 25 = 2, which gives ":0".
        // Without a comma the count is huge and substr stops at the line's end.
        if (at != std::string::npos)
            return line.substr(at + mark.size(), line.find(',', at) - at - mark.size());
    }
    return {};
}

// mutter writes Xwayland's cookie into the runtime folder as .mutter-Xwaylandauth.XXXXXX.
std::string CookieFile(const std::string& folder)
{
    std::error_code error;
    // A folder that cannot be opened sets the error and yields no entries, so the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().rfind(".mutter-Xwaylandauth.", 0) == 0)
            return entry.path().string();
    return {};
}

} // namespace

Mutter::Mutter(const std::string& monitor)
    : apart(KeepDisplaysPrivate())
    , bus("", folder.path())
    , log(folder.path() + "/mutter.log")
{
    if (!apart || bus.address().empty())
        return;
    // DISPLAY and WAYLAND_DISPLAY have no value here, which removes them, so mutter does not
    // inherit the displays of a surrounding session.
    compositor.emplace(
        std::vector<std::string> { "mutter", "--headless", "--wayland", "--virtual-monitor",
            monitor, std::string("--wayland-display=") + waylandDisplay },
        ChildProcess::Variables { { "XDG_RUNTIME_DIR", folder.path() },
            { "DBUS_SESSION_BUS_ADDRESS", bus.address() }, { "DISPLAY", {} },
            { "WAYLAND_DISPLAY", {} } },
        log);
    // Saved before the wait below overwrites the variable for this whole process.
    if (const char* former = std::getenv("XAUTHORITY"))
        formerCookie = former;
    std::string display;
    const bool up = WaitFor(*compositor, [&] {
        if (!UnixSocketAccepts(folder.path() + "/" + waylandDisplay))
            return false;
        display = LoggedDisplay(log);
        cookie = CookieFile(folder.path());
        if (display.empty() || cookie.empty())
            return false;
        // X client libraries find the cookie through XAUTHORITY, so it is set before the display
        // is tried.
        qputenv("XAUTHORITY", QByteArray::fromStdString(cookie));
        return XAnswersOn(display);
    });
    // A display that was logged but never answered is not kept.
    if (up)
        xDisplay = display;
}

// The body runs before the members are destroyed, so the variable is restored before the
// compositor is ended.
Mutter::~Mutter()
{
    if (formerCookie)
        qputenv("XAUTHORITY", QByteArray::fromStdString(*formerCookie));
    else
        qunsetenv("XAUTHORITY");
}

ChildProcess::Variables Mutter::session() const
{
    return { { "XDG_CURRENT_DESKTOP", "GNOME" }, { "XDG_SESSION_TYPE", "wayland" },
        { "XDG_SESSION_DESKTOP", "gnome" }, { "XDG_RUNTIME_DIR", folder.path() },
        { "WAYLAND_DISPLAY", waylandDisplay }, { "DISPLAY", xDisplay }, { "XAUTHORITY", cookie },
        { "DBUS_SESSION_BUS_ADDRESS", bus.address() } };
}
