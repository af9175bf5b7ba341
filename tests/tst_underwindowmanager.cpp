// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program on a desktop with a real window manager, on a screen of the usual
// size and on the small screens of school netbooks and old projectors.
#include "tests/harness/program.h"
#include "tests/harness/windowmanager.h"
#include "tests/harness/xclient.h"
#include "tests/harness/xserver.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

class TestUnderWindowManager : public QObject {
    Q_OBJECT

private slots:
    void windowOpensWholeOnTheScreen_data();
    void windowOpensWholeOnTheScreen();
};

void TestUnderWindowManager::windowOpensWholeOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 96;
    QTest::newRow("1024x600") << QSize(1024, 600) << 96;
    QTest::newRow("800x600") << QSize(800, 600) << 96;
    // Everything half as large again, on a laptop's screen: the window must be moved to fit.
    QTest::newRow("1366x768 at 144 dpi") << QSize(1366, 768) << 144;
}

void TestUnderWindowManager::windowOpensWholeOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    const double scale = dpi / 96.0;
    XServer server(
        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()).toStdString());
    QVERIFY2(!server.display().empty(), "Xvfb did not start");
    WindowManager openbox(server.display());
    QVERIFY2(openbox.ready(), "openbox did not take the screen");
    XClient x(server.display());
    QVERIFY(x.connected());
    x.setResources("Xft.dpi:\t" + std::to_string(dpi) + "\n");

    Program program(PROGRAM_PATH, { { "DISPLAY", server.display() } });
    QVERIFY(program.process().started());

    const xcb_window_t window = x.waitForManagedWindow("Цифрянка", std::chrono::seconds(30));
    QVERIFY2(window != XCB_WINDOW_NONE, "openbox never managed a window «Цифрянка»");

    // The designed place when the whole frame fits there, else moved up and left just enough.
    const auto expected = [&](const XClient::Geometry& frame) {
        return QPoint(std::max(0, std::min(qRound(321 * scale), screen.width() - frame.width)),
            std::max(0, std::min(qRound(162 * scale), screen.height() - frame.height)));
    };
    // At a scale of 1.5 a point of the design is a pixel and a half, so the frame may keep a
    // pixel off the screen's edge where the place is rounded.
    const int slack = dpi == 96 ? 0 : 1;
    const auto near = [&](const XClient::Geometry& frame) {
        const QPoint place(frame.left, frame.top);
        return (place - expected(frame)).manhattanLength() <= 2 * slack
            && place.x() <= expected(frame).x() && place.y() <= expected(frame).y();
    };
    QTRY_VERIFY2(near(x.frame(window)),
        qPrintable(
            QStringLiteral("frame at %1,%2").arg(x.frame(window).left).arg(x.frame(window).top)));
    const XClient::Geometry frame = x.frame(window);
    const QSize client(qRound(737 * scale), qRound(500 * scale));
    QVERIFY2(frame.width > client.width() && frame.height > client.height(),
        "openbox gave the window no frame");
    QCOMPARE(x.geometry(window).width, client.width());
    QCOMPARE(x.geometry(window).height, client.height());
    QVERIFY(frame.left + frame.width <= screen.width() || frame.left == 0);
    QVERIFY(frame.top + frame.height <= screen.height() || frame.top == 0);

    // Task bars group the window with its menu entry by the class the entry names.
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const auto named
        = QRegularExpression("^StartupWMClass=(.*)$", QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(entry.readAll()));
    QVERIFY2(named.hasMatch(), "the desktop entry names no StartupWMClass");
    const auto names = x.windowClass(window);
    QVERIFY2(std::find(names.begin(), names.end(), named.captured(1).toStdString()) != names.end(),
        qPrintable(named.captured(1)));

    x.close(window);
    const auto exit = program.process().waitForExit(std::chrono::seconds(10));
    QVERIFY2(exit, "the program did not end when its window was closed");
    QVERIFY2(exit->normal, program.printed().c_str());
    QCOMPARE(exit->code, 0);
}

QTEST_GUILESS_MAIN(TestUnderWindowManager)
#include "tst_underwindowmanager.moc"
