// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark measures the program against a floor built from the same form: the two
// must open with the same controls in the same places, or the benchmark compares unlike windows.
#include "window/floorform.h"
#include "window/form1.h"

#include <QTest>

namespace {

QString Place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The form's widgets in creation order, each as its class, name and place in its parent.
QStringList Layout(const QWidget& widget, const QString& indent = {})
{
    const QString className = QString::fromLatin1(widget.metaObject()->className());
    QStringList lines { indent + className + u' ' + widget.objectName() + u' '
        + Place(widget.geometry()) };
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        lines << Layout(*child, indent + QStringLiteral("  "));
    return lines;
}

} // namespace

class TestFloorLayout : public QObject {
    Q_OBJECT

private slots:
    void floorLaysOutTheProgramsControls();
};

void TestFloorLayout::floorLaysOutTheProgramsControls()
{
    TForm1 program;
    QWidget floor;
    BuildFloorForm(floor);
    // The top-level windows differ in name and in where they open; what they hold must not.
    const QStringList programControls = Layout(program).mid(1);
    const QStringList floorControls = Layout(floor).mid(1);
    QVERIFY(programControls.size() > 20);
    for (qsizetype i = 0; i < std::min(programControls.size(), floorControls.size()); ++i)
        QCOMPARE(floorControls[i], programControls[i]);
    QCOMPARE(floorControls.size(), programControls.size());
}

QTEST_MAIN(TestFloorLayout)
#include "tst_floorlayout.moc"
