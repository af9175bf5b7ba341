// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program on a desktop with a real window manager, on a screen of the usual
// size and on the small screens of school netbooks and old projectors.
#include "program.h"
#include "windowmanager.h"
#include "xclient.h"
#include "xserver.h"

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
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("800x600") << QSize(800, 600);
}

void TestUnderWindowManager::windowOpensWholeOnTheScreen()
{
    QFETCH(QSize, screen);
    XServer server(
        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()).toStdString());
    QVERIFY2(!server.display().empty(), "Xvfb did not start");
    WindowManager openbox(server.display());
    QVERIFY2(openbox.ready(), "openbox did not take the screen");
    XClient x(server.display());
    QVERIFY(x.connected());

    Program program(PROGRAM_PATH, { { "DISPLAY", server.display() } });
    QVERIFY(program.process().started());

    const xcb_window_t window = x.waitForManagedWindow("Цифрянка", std::chrono::seconds(30));
    QVERIFY2(window != XCB_WINDOW_NONE, "openbox never managed a window «Цифрянка»");

    // The designed place when the whole frame fits there, else moved up and left just enough.
    const auto expected = [&](const XClient::Geometry& frame) {
        return QPoint(std::max(0, std::min(321, screen.width() - frame.width)),
            std::max(0, std::min(162, screen.height() - frame.height)));
    };
    QTRY_COMPARE(QPoint(x.frame(window).left, x.frame(window).top), expected(x.frame(window)));
    const XClient::Geometry frame = x.frame(window);
    QVERIFY2(frame.width > 737 && frame.height > 500, "openbox gave the window no frame");
    QCOMPARE(x.geometry(window).width, 737);
    QCOMPARE(x.geometry(window).height, 500);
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
