// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on an X server under the styles and colour schemes that desktops hand Qt:
// every page keeps the window's sky blue, so the black captions written on it stay readable,
// and what the style draws on backgrounds of its own, the field and the buttons, stays readable
// in the desktop's colours.
#include "tests/harness/keyboard.h"
#include "tests/harness/privatehome.h"
#include "tests/harness/program.h"
#include "tests/harness/windowmanager.h"
#include "tests/harness/xclient.h"
#include "tests/harness/xserver.h"
#include "tests/support/contrast.h"

#include <QFile>
#include <QTest>
#include <X11/keysym.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Variables = ChildProcess::Variables;

const QRgb skyBlue = qRgb(166, 202, 240);

// The colours of KDE's Breeze Dark scheme as Plasma writes them into kdeglobals, with the
// widget style the desktop names.
QByteArray BreezeDark(const char* widgetStyle)
{
    QByteArray settings = "[General]\nColorScheme=BreezeDark\n\n[KDE]\nwidgetStyle=";
    settings += widgetStyle;
    settings += "\n";
    const std::pair<const char*, const char*> backgrounds[]
        = { { "Window", "32,35,38" }, { "Button", "49,54,59" }, { "View", "27,30,32" },
              { "Selection", "61,174,233" }, { "Tooltip", "49,54,59" } };
    for (const auto& [set, background] : backgrounds)
        settings += QByteArray("\n[Colors:") + set + "]\nBackgroundNormal=" + background
            + "\nForegroundNormal=252,252,252\n";
    return settings;
}

// What the window shows, as the X server holds it.
QImage Grab(XClient& x, xcb_window_t window)
{
    const XClient::Geometry size = x.geometry(window);
    const std::vector<std::uint8_t> pixels = x.pixels(window, 0, 0, size.width, size.height);
    if (pixels.size() != std::size_t(size.width) * std::size_t(size.height) * 4)
        return {};
    // A 24-bit screen's pixels come as blue, green, red and a spare byte: Qt's RGB32.
    return QImage(pixels.data(), size.width, size.height, QImage::Format_RGB32).copy();
}

// Waits until the window shows something other than `before` and has stopped changing.
QImage Settled(XClient& x, xcb_window_t window, const QImage& before)
{
    QImage last;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
        const QImage now = Grab(x, window);
        if (!now.isNull() && now != before && now == last)
            return now;
        last = now;
    }
    return {};
}

// The lines of text in an area: runs of rows in which something else than its commonest colour
// is drawn, each with a row to spare above and below. A run of a row or two is a frame's edge.
QList<QRect> Lines(const QImage& area)
{
    const QRgb background = CommonestColour(area);
    QList<QRect> lines;
    int top = -1;
    for (int y = 0; y <= area.height(); ++y) {
        bool inked = false;
        for (int x = 0; y < area.height() && x < area.width() && !inked; ++x)
            inked = (area.pixel(x, y) | 0xff000000) != background;
        if (inked && top < 0)
            top = y;
        if (!inked && top >= 0) {
            if (y - top > 2)
                lines << QRect(0, top - 1, area.width(), y - top + 2).intersected(area.rect());
            top = -1;
        }
    }
    return lines;
}

struct Caption {
    QString name;
    // Where the form puts it on its page; the field and buttons' frames are left out.
    QRect area;
    // Whether the area holds lines of text that are measured one by one.
    bool inLines = false;
};

QList<Caption> Captions(int page, int pageWidth)
{
    switch (page) {
    case 0: {
        QList<Caption> captions { { "Label1", QRect(102, 54, 150, 36) },
            { "Edit1", QRect(256, 48, 81, 32).adjusted(5, 5, -5, -5) },
            { "Button1", QRect(368, 48, 121, 41).adjusted(6, 6, -6, -6) },
            { "Button2", QRect(240, 112, 113, 41).adjusted(6, 6, -6, -6) },
            { "Button3", QRect(568, 48, 145, 41).adjusted(6, 6, -6, -6) } };
        for (const auto& [label, top] : { std::pair { "Label3", 224 }, { "Label4", 272 },
                 { "Label5", 320 }, { "Label6", 392 } })
            captions << Caption { label, QRect(342, top - 2, pageWidth - 350, 33) };
        return captions;
    }
    case 1:
        // Right of the items' round marks and inside the group's frame: its title, then the
        // nine modes.
        return { { "RadioGroup1", QRect(48 + 45, 32 - 4, 513 - 45 - 8, 361 - 4), true } };
    default:
        return { { "Label2", QRect(8, 8, 633 - 16, 193 - 16), true } };
    }
}

} // namespace

class TestPageColours : public QObject {
    Q_OBJECT

private slots:
    void pagesAreSkyBlueWithReadableCaptions_data();
    void pagesAreSkyBlueWithReadableCaptions();
};

void TestPageColours::pagesAreSkyBlueWithReadableCaptions_data()
{
    QTest::addColumn<Variables>("desktop");
    QTest::addColumn<QByteArray>("kdeglobals");

    // Each row names every variable by which Qt picks its theme and style, so none comes in
    // from the environment the test runs in.
    const auto desktop = [](Variables given) {
        Variables all { { "XDG_CURRENT_DESKTOP", {} }, { "KDE_SESSION_VERSION", {} },
            { "QT_QPA_PLATFORMTHEME", {} }, { "QT_STYLE_OVERRIDE", {} }, { "GTK_THEME", {} } };
        for (const auto& [name, value] : given)
            all[name] = value;
        return all;
    };
    QTest::newRow("Fusion") << desktop({ { "QT_STYLE_OVERRIDE", "Fusion" } }) << QByteArray();
    QTest::newRow("Windows") << desktop({ { "QT_STYLE_OVERRIDE", "Windows" } }) << QByteArray();
    // Qt's own KDE theme reads the scheme from kdeglobals; no Plasma needs to be installed.
    const Variables kde { { "XDG_CURRENT_DESKTOP", "KDE" }, { "KDE_SESSION_VERSION", "5" } };
    Variables kdeWithFusion = kde;
    kdeWithFusion["QT_STYLE_OVERRIDE"] = "Fusion";
    QTest::newRow("Fusion, KDE's Breeze Dark") << desktop(kdeWithFusion) << BreezeDark("Fusion");
#ifdef BREEZE_STYLE
    QTest::newRow("Breeze, KDE's Breeze Dark") << desktop(kde) << BreezeDark("Breeze");
    QTest::newRow("Breeze, KDE's Breeze")
        << desktop(kde) << QByteArray("[KDE]\nwidgetStyle=Breeze\n");
#endif
    // Qt's GTK theme, chosen by the user, with a dark GTK theme: Fusion in GTK's colours.
    QTest::newRow("Fusion, GTK's Adwaita dark")
        << desktop({ { "QT_QPA_PLATFORMTHEME", "gtk3" }, { "GTK_THEME", "Adwaita:dark" } })
        << QByteArray();
}

void TestPageColours::pagesAreSkyBlueWithReadableCaptions()
{
    QFETCH(Variables, desktop);
    QFETCH(QByteArray, kdeglobals);

    PrivateHome home;
    QVERIFY(!home.path().empty());
    if (!kdeglobals.isEmpty()) {
        QFile settings(QString::fromStdString(home.path() + "/.config/kdeglobals"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(kdeglobals);
    }
    XServer server;
    QVERIFY2(!server.display().empty(), "Xvfb did not start");
    WindowManager openbox(server.display());
    QVERIFY2(openbox.ready(), "openbox did not take the screen");
    XClient x(server.display());
    QVERIFY(x.connected());
    Keyboard keys(server.display());
    QVERIFY(keys.connected());

    desktop["DISPLAY"] = server.display();
    Program program(PROGRAM_PATH, desktop);
    QVERIFY(program.process().started());
    const xcb_window_t window = x.waitForManagedWindow("Цифрянка", 30s);
    QVERIFY2(window != XCB_WINDOW_NONE, "openbox never managed a window «Цифрянка»");
    QVERIFY2(x.waitForPaint(window, 60s), "the window was never drawn");

    QImage shown;
    for (int page = 0; page < 3; ++page) {
        // The window opens with the focus on its tab row, from where Ctrl+Tab turns the pages.
        if (page > 0)
            keys.press(XK_Tab, Keyboard::Control);
        shown = Settled(x, window, shown);
        QVERIFY2(!shown.isNull(), qPrintable(QStringLiteral("page %1 never showed").arg(page)));
        // PAGECOLOURS_SAVE names a folder that keeps the pictures measured, to be looked at.
        const QString folder = qEnvironmentVariable("PAGECOLOURS_SAVE");
        const QString picture = QStringLiteral("/%1-%2.png").arg(QTest::currentDataTag()).arg(page);
        if (!folder.isEmpty())
            shown.save(folder + picture);

        // The page lies below the frame that the style draws under the tab row, which starts
        // at the first row not of the window's colour, right of the tabs.
        int paneTop = 0;
        while (paneTop < shown.height() / 4 && shown.pixel(shown.width() - 20, paneTop) == skyBlue)
            ++paneTop;
        QVERIFY2(paneTop < shown.height() / 4, "no frame under the tab row");
        const QPoint origin(2, paneTop + 2);
        const QRect pageArea = QRect(origin, shown.size()).adjusted(2, 2, -6, -paneTop - 6);
        const QRgb pageColour = CommonestColour(shown.copy(pageArea));

        QStringList figures, faults;
        for (const Caption& caption : Captions(page, pageArea.width())) {
            const QImage area = shown.copy(caption.area.translated(origin));
            const QList<QRect> lines = caption.inLines ? Lines(area) : QList<QRect> { area.rect() };
            QVERIFY2(!lines.isEmpty(), qPrintable(caption.name + " shows nothing"));
            for (qsizetype line = 0; line < lines.size(); ++line) {
                const double contrast = TextContrast(area.copy(lines[line]));
                const QString name = caption.inLines
                    ? QStringLiteral("%1 line %2").arg(caption.name).arg(line + 1)
                    : caption.name;
                figures << QStringLiteral("%1 %2").arg(name).arg(contrast, 0, 'f', 1);
                if (contrast < 4.5)
                    faults << figures.last();
            }
        }
        qInfo("page %d: commonest colour %d,%d,%d; contrast: %s", page, qRed(pageColour),
            qGreen(pageColour), qBlue(pageColour), qPrintable(figures.join(QStringLiteral(", "))));
        QCOMPARE(QColor(pageColour), QColor(skyBlue));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    }

    x.close(window);
    const auto exit = program.process().waitForExit(10s);
    QVERIFY2(exit, "the program did not end when its window was closed");
    QVERIFY2(exit->normal && exit->code == 0, program.printed().c_str());
}

QTEST_GUILESS_MAIN(TestPageColours)
#include "tst_pagecolours.moc"
