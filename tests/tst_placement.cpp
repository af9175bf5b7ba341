// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include <QTest>

// Checks where PlaceWindow puts a frame wanted at (321, 162) in an available area. The rows keep
// that point if the frame fits there, else shift it left or up just enough, with the area's left
// and top edges taking precedence.
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void frameOpensWholeOnTheArea_data();
    void frameOpensWholeOnTheArea();
};

void TestPlacement::frameOpensWholeOnTheArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");

    const QSize design(753, 539);
    QTest::newRow("desk screen") << QRect(0, 0, 1280, 1024) << design << QPoint(321, 162);
    // 321 + 753 = 1074 and 162 + 539 = 701, so the frame just fits unmoved.
    QTest::newRow("fits to the pixel") << QRect(0, 0, 1074, 701) << design << QPoint(321, 162);
    QTest::newRow("one pixel short each way")
        << QRect(0, 0, 1073, 700) << design << QPoint(320, 161);
    QTest::newRow("netbook 1024x600") << QRect(0, 0, 1024, 600) << design << QPoint(271, 61);
    QTest::newRow("projector 800x600") << QRect(0, 0, 800, 600) << design << QPoint(47, 61);
    QTest::newRow("real frame on 800x600")
        << QRect(0, 0, 800, 600) << QSize(739, 525) << QPoint(61, 75);
    QTest::newRow("panel above, room enough")
        << QRect(0, 32, 1280, 992) << design << QPoint(321, 162);
    QTest::newRow("panel above and below") << QRect(0, 27, 1024, 546) << design << QPoint(271, 34);
    // Aligning right gives 48 + 752 - 753 = 47, one pixel outside the area, so the left edge wins.
    QTest::newRow("panel on the left, 800x600")
        << QRect(48, 0, 752, 600) << design << QPoint(48, 61);
    QTest::newRow("screen smaller than the window")
        << QRect(0, 0, 640, 480) << design << QPoint(0, 0);
    // The wanted point is in desktop coordinates, not relative to the area: 321 is raised to 1280,
    // while 162 stays.
    QTest::newRow("second screen to the right")
        << QRect(1280, 0, 1024, 768) << design << QPoint(1280, 162);
}

void TestPlacement::frameOpensWholeOnTheArea()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QTEST(PlaceWindow(available, frame, QPoint(321, 162)), "place");
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
