// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program under a Wayland compositor, with no X server named anywhere, as a
// Debian 13 desktop session would start it from the menu.
#include "tests/harness/program.h"
#include "tests/harness/waylandlog.h"
#include "tests/harness/weston.h"

#include <QTest>

class TestStartInWayland : public QObject {
    Q_OBJECT

private slots:
    void windowAppearsNamedAndDrawn();
};

void TestStartInWayland::windowAppearsNamedAndDrawn()
{
    Weston compositor;
    QVERIFY2(compositor.ready(), "weston did not start");
    WaylandLog log(compositor.protocolLog());

    Program program(PROGRAM_PATH,
        { { "XDG_SESSION_TYPE", "wayland" }, { "XDG_RUNTIME_DIR", compositor.runtimeDir() },
            { "WAYLAND_DISPLAY", Weston::display } });
    QVERIFY(program.process().started());

    const WaylandLog::Toplevel window
        = log.waitForDrawnToplevel("Цифрянка", std::chrono::seconds(30));
    QVERIFY2(window.drawn, "no toplevel «Цифрянка» drew a frame");
    // The desktop entry's name: docks find the menu entry and its icon by it.
    QCOMPARE(window.appId, std::string("io.github.tsifryanka.Tsifryanka"));

    // Only the compositor can ask a toplevel to close, and headless weston has no input and no
    // other way to do it, so the program is ended by its PID like a session that logs out.
    qInfo("headless weston cannot send the window a close request; ending the program by PID");
    program.process().terminate();
    QVERIFY(program.process().waitForExit(std::chrono::seconds(10)));
    // Nothing on the way: Qt's Wayland plugin warns here when a setting does not take.
    QCOMPARE(program.printed(), std::string());
}

QTEST_GUILESS_MAIN(TestStartInWayland)
#include "tst_startinwayland.moc"
