// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>
#include <xcb/xcb.h>

// A connection to an X server that watches top-level windows appear, as a window manager
// would, and can click into them and close them.
class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const;

    // The first top-level window with this title to be mapped from now on, or
    // XCB_WINDOW_NONE when none is mapped in time. Event-driven: it sleeps in poll().
    xcb_window_t waitForMappedWindow(const std::string& title, std::chrono::milliseconds timeout);

    // The first top-level window with this title to be created from now on, once it shows what
    // the program drew (waitForPaint). XCB_WINDOW_NONE when none is drawn in time.
    xcb_window_t waitForPaintedWindow(const std::string& title, std::chrono::milliseconds timeout);
    // Whether the window's pixels stopped being the one flat colour the server fills it with
    // in time: the first flush of what the program drew, seen within a millisecond.
    bool waitForPaint(xcb_window_t window, std::chrono::milliseconds timeout);

    // The first client with this title that a window manager lists as managed, or
    // XCB_WINDOW_NONE when none is listed in time. A managed window maps inside the
    // manager's frame, where the root does not see it map.
    xcb_window_t waitForManagedWindow(const std::string& title, std::chrono::milliseconds timeout);

    struct Geometry {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    Geometry geometry(xcb_window_t window);
    // Where the window manager's frame around a client lies on the screen, from the frame
    // extents the manager publishes; the client's own place where it publishes none.
    Geometry frame(xcb_window_t window);

    // The window's legacy title, WM_NAME, as UTF-8: what a window manager that reads no
    // _NET_WM_NAME shows. The program writes it in its locale's character set, as Latin-1 text
    // or as compound text, which this decodes in its Latin, Cyrillic and UTF-8 parts.
    std::string legacyTitle(xcb_window_t window);

    // Sets the resources that X programs read as they start, as xrdb does: "Xft.dpi:\t144\n"
    // tells them the screen's density.
    void setResources(const std::string& resources);

    // The window that the window manager gave the keyboard focus, or XCB_WINDOW_NONE.
    xcb_window_t active();

    // The two names of WM_CLASS: the instance, then the class.
    std::vector<std::string> windowClass(xcb_window_t window);

    // The pixels of a rectangle of the window, as the server holds them.
    std::vector<std::uint8_t> pixels(xcb_window_t window, int left, int top, int width, int height);

    // A left-button click at a point of the window.
    void click(xcb_window_t window, int left, int top);

    // Asks the window to close, as the close button of a window frame does.
    void close(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    std::vector<std::uint32_t> cardinals(
        xcb_window_t window, const char* property, xcb_atom_t type);
    std::string title(xcb_window_t window);
    bool painted(xcb_window_t window);
    // Nothing announces pixels; looking every millisecond keeps the clock that close.
    void pause();

    xcb_connection_t* x = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
};
