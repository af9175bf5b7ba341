// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program under a Wayland compositor, with no X server named anywhere, as a
// Debian 13 desktop session would start it from the menu.
#include "waylandlog.h"
#include "weston.h"

#include <QProcess>
#include <QTest>

class TestStartInWayland : public QObject {
    Q_OBJECT

private slots:
    void windowAppearsNamedAndDrawn();
};

void TestStartInWayland::windowAppearsNamedAndDrawn()
{
    Weston compositor(WESTON_PATH);
    QVERIFY2(compositor.ready(), "weston did not start");
    WaylandLog log(compositor.protocolLog());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("XDG_SESSION_TYPE", "wayland");
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(compositor.runtimeDir()));
    environment.insert("WAYLAND_DISPLAY", Weston::display);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_PATH), {});
    QVERIFY(program.waitForStarted());

    const WaylandLog::Toplevel window
        = log.waitForDrawnToplevel("Цифрянка", std::chrono::seconds(30));
    QVERIFY2(window.drawn, "no toplevel «Цифрянка» drew a frame");
    // The desktop entry's name: docks find the menu entry and its icon by it.
    QCOMPARE(window.appId, std::string("io.github.tsifryanka.Tsifryanka"));

    // Only the compositor can ask a toplevel to close, and headless weston has no input and no
    // other way to do it, so the program is ended by its PID like a session that logs out.
    qInfo("headless weston cannot send the window a close request; ending the program by PID");
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    // Nothing on the way: Qt's Wayland plugin warns here when a setting does not take.
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestStartInWayland)
#include "tst_startinwayland.moc"
