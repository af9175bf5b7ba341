// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program in a real X server, as a user's desktop would, starts a drill and
// closes the window in the middle of it the way a window manager does.
#include "tests/harness/program.h"
#include "tests/harness/xclient.h"
#include "tests/harness/xserver.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const std::string title = "Цифрянка";

std::vector<std::uint8_t> TabRow(XClient& x, xcb_window_t window)
{
    return x.pixels(window, 0, 0, 737, 16);
}

// Before its first paint the window is one flat colour.
bool Painted(const std::vector<std::uint8_t>& pixels)
{
    for (std::size_t i = 4; i + 4 <= pixels.size(); i += 4)
        if (!std::equal(pixels.begin(), pixels.begin() + 4, pixels.begin() + long(i)))
            return true;
    return false;
}

} // namespace

class TestStartInX11 : public QObject {
    Q_OBJECT

private slots:
    void windowMapsAndClosesCleanlyInADrill();
    void startsSilentAndTitledRightWithNoLocale();
};

void TestStartInX11::windowMapsAndClosesCleanlyInADrill()
{
    XServer server;
    QVERIFY2(!server.display().empty(), "Xvfb did not start");
    XClient x(server.display());
    QVERIFY(x.connected());

    // The package checks point this at the program as packaged and as installed.
    Program program(qEnvironmentVariable("TSIFRYANKA_PROGRAM", PROGRAM_PATH).toStdString(),
        { { "DISPLAY", server.display() } });
    QVERIFY(program.process().started());

    const xcb_window_t window = x.waitForMappedWindow(title, std::chrono::seconds(30));
    QVERIFY2(window != XCB_WINDOW_NONE, "the window «Цифрянка» was never mapped");
    const XClient::Geometry geometry = x.geometry(window);
    // With no window manager to move it, the window opens where it asks to.
    QCOMPARE(geometry.left, 321);
    QCOMPARE(geometry.top, 162);
    QCOMPARE(geometry.width, 737);
    QCOMPARE(geometry.height, 500);

    // «Начать» lies below the tab row, whose height depends on the font, so aim at the
    // middle of the button's lower half. A started drill hides two of the three tabs.
    QTRY_VERIFY(Painted(TabRow(x, window)));
    const auto tabsBefore = TabRow(x, window);
    x.click(window, 240 + 113 / 2, 112 + 41);
    QTRY_VERIFY2(TabRow(x, window) != tabsBefore, "the drill did not start: the tabs stayed");

    x.close(window);
    const auto exit = program.process().waitForExit(std::chrono::seconds(10));
    QVERIFY2(exit, "the program did not end when its window was closed");
    QVERIFY2(exit->normal, program.printed().c_str());
    QCOMPARE(exit->code, 0);
}

// A fresh minimal system sets no locale at all. The program must not complain of it, and the
// title that window managers without _NET_WM_NAME read must still be the Cyrillic one.
void TestStartInX11::startsSilentAndTitledRightWithNoLocale()
{
    XServer server;
    QVERIFY2(!server.display().empty(), "Xvfb did not start");
    XClient x(server.display());
    QVERIFY(x.connected());
    // A runtime folder as a desktop session has one: Qt complains where there is none.
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(
        runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    ChildProcess::Variables session { { "DISPLAY", server.display() },
        { "XDG_RUNTIME_DIR", runtime.path().toStdString() }, { "LANG", {} }, { "LANGUAGE", {} } };
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
        if (name.startsWith(QLatin1String("LC_")))
            session[name.toStdString()] = std::nullopt;
    Program program(PROGRAM_PATH, session);
    QVERIFY(program.process().started());

    const xcb_window_t window = x.waitForMappedWindow(title, std::chrono::seconds(30));
    QVERIFY2(window != XCB_WINDOW_NONE, "the window «Цифрянка» was never mapped");
    QTRY_COMPARE(x.legacyTitle(window), title);
    x.close(window);
    const auto exit = program.process().waitForExit(std::chrono::seconds(10));
    QVERIFY2(exit, "the program did not end when its window was closed");
    QCOMPARE(exit->code, 0);
    QCOMPARE(program.printed(), std::string());
}

QTEST_GUILESS_MAIN(TestStartInX11)
#include "tst_startinx11.moc"
