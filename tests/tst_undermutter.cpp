// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program as Debian's default desktop starts it: in a GNOME session on Wayland,
// under mutter with Xwayland beside it. There it opens as an X11 window, so mutter draws its title
// bar and the window opens where it was designed to; and a pupil drills with the keyboard alone.
#include "tests/harness/keyboard.h"
#include "tests/harness/mutter.h"
#include "tests/harness/program.h"
#include "tests/harness/xclient.h"

#include <QFile>
#include <QTest>
#include <X11/keysym.h>

namespace {

using Pixels = std::vector<std::uint8_t>;

// The total, right and wrong lines, below the answer row.
Pixels Counters(XClient& x, xcb_window_t window) { return x.pixels(window, 340, 240, 390, 140); }

// The example and the answer field.
Pixels AnswerRow(XClient& x, xcb_window_t window) { return x.pixels(window, 100, 60, 240, 60); }

} // namespace

class TestUnderMutter : public QObject {
    Q_OBJECT

private slots:
    void opensFramedInItsPlaceAndDrills();
};

void TestUnderMutter::opensFramedInItsPlaceAndDrills()
{
    Mutter mutter("1280x1024");
    QVERIFY2(mutter.ready(), "mutter with Xwayland did not start");
    XClient x(mutter.display());
    QVERIFY(x.connected());
    Keyboard keys(mutter.display());
    QVERIFY(keys.connected());

    Program program(PROGRAM_PATH, mutter.session());
    QVERIFY(program.process().started());

    const xcb_window_t window = x.waitForManagedWindow("Цифрянка", std::chrono::seconds(30));
    QVERIFY2(window != XCB_WINDOW_NONE, "mutter never managed an X11 window «Цифрянка»");

    // mutter's frame, title bar and all, at the designed place. From mutter 44 on a helper of
    // its own draws the frame, a moment after the window is managed.
    QTRY_VERIFY2(x.frame(window).height > 500, "mutter gave the window no title bar");
    QTRY_COMPARE(QPoint(x.frame(window).left, x.frame(window).top), QPoint(321, 162));
    QCOMPARE(x.geometry(window).width, 737);
    QCOMPARE(x.geometry(window).height, 500);

    // Drawn by the CPU on X11: neither Qt's own title bar nor OpenGL nor GTK is loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.process().id()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    QVERIFY(loaded.contains("platforms/libqxcb.so"));
    for (const char* part : { "libqwayland", "wayland-decoration-client", "libbradient", "_dri.so",
             "libGLX_mesa", "libEGL_mesa", "libqgtk3", "libgtk-3" })
        QVERIFY2(!loaded.contains(part), part);

    // A pupil starts a drill, answers once and finishes, by keyboard. The window comes up with
    // the tab row focused, and start leaves the focus with no control.
    QTRY_VERIFY(x.pixels(window, 0, 0, 1, 1) != x.pixels(window, 736, 499, 1, 1));
    QTRY_COMPARE(x.active(), window);
    const Pixels before = Counters(x, window);
    for (int step = 0; step < 3; ++step)
        keys.press(XK_Tab);
    keys.press(XK_space);
    QTRY_VERIFY2(Counters(x, window) != before, "«Начать» did not set the counters");
    const Pixels started = Counters(x, window);
    keys.press(XK_Tab);
    keys.press(XK_Tab);
    keys.type("7");
    keys.press(XK_Tab);
    keys.press(XK_space);
    QTRY_VERIFY2(Counters(x, window) != started, "an answer did not change the counters");
    const Pixels answered = Counters(x, window);
    const Pixels drilling = AnswerRow(x, window);
    // With the field empty, «Ответить» is off and one step on is «Закончить».
    keys.press(XK_Tab);
    keys.press(XK_space);
    QTRY_VERIFY2(AnswerRow(x, window) != drilling, "«Закончить» did not end the drill");
    QCOMPARE(Counters(x, window), answered);

    x.close(window);
    const auto exit = program.process().waitForExit(std::chrono::seconds(10));
    QVERIFY2(exit, "the program did not end when its window was closed");
    QVERIFY(exit->normal);
    QCOMPARE(exit->code, 0);
    QCOMPARE(program.printed(), std::string());
}

QTEST_GUILESS_MAIN(TestUnderMutter)
#include "tst_undermutter.moc"
