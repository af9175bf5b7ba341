// Starts the built program in a real X server, as a user's desktop would, and closes it the
// way a window manager does.
#include <QProcess>
#include <QTest>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

struct XcbFree {
    void operator()(void* reply) const { free(reply); }
};
template <class Reply> using XcbReply = std::unique_ptr<Reply, XcbFree>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString WindowName(xcb_connection_t* x, xcb_window_t window)
{
    const xcb_atom_t name = Atom(x, "_NET_WM_NAME");
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, Atom(x, "UTF8_STRING"), 0, 1024), nullptr));
    if (!reply)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
        xcb_get_property_value_length(reply.get()));
}

// Waits for the next event, up to the deadline; null when none came.
XcbReply<xcb_generic_event_t> NextEvent(xcb_connection_t* x, QDeadlineTimer deadline)
{
    while (true) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(x))
            return XcbReply<xcb_generic_event_t>(event);
        pollfd descriptor { xcb_get_file_descriptor(x), POLLIN, 0 };
        const auto left = deadline.remainingTime();
        if (left == 0 || poll(&descriptor, 1, int(left)) <= 0)
            return nullptr;
    }
}

QByteArray TabRow(xcb_connection_t* x, xcb_window_t window)
{
    XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, 737, 16, ~0u), nullptr));
    if (!image)
        return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
        xcb_get_image_data_length(image.get()));
}

// Before its first paint the window is one flat colour.
bool Painted(const QByteArray& pixels)
{
    for (qsizetype i = 4; i + 4 <= pixels.size(); i += 4)
        if (pixels.mid(i, 4) != pixels.left(4))
            return true;
    return false;
}

// A press and release of the left button, as the server would deliver them.
void Click(xcb_connection_t* x, xcb_window_t window, int16_t left, int16_t top)
{
    for (const uint8_t type : { XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE }) {
        xcb_button_press_event_t click {};
        click.response_type = type;
        click.detail = 1;
        click.event = window;
        click.same_screen = 1;
        click.event_x = left;
        click.event_y = top;
        click.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
            reinterpret_cast<const char*>(&click));
    }
    xcb_flush(x);
}

} // namespace

class TestStartInX11 : public QObject {
    Q_OBJECT

private slots:
    void windowMapsAndClosesCleanlyInADrill();

private:
    QProcess server;
};

void TestStartInX11::windowMapsAndClosesCleanlyInADrill()
{
    // -displayfd lets the server pick a free display and tell us its number.
    server.start(QStringLiteral(XVFB_PATH),
        { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24" });
    QVERIFY(server.waitForStarted());
    QString display;
    while (!display.endsWith('\n') && server.waitForReadyRead(10000))
        display += QString::fromLatin1(server.readAllStandardOutput());
    display = QStringLiteral(":") + display.trimmed();
    QVERIFY2(display.size() > 1, "Xvfb gave no display number");

    xcb_connection_t* x = xcb_connect(qPrintable(display), nullptr);
    QVERIFY(x && !xcb_connection_has_error(x));
    auto disconnect = qScopeGuard([x] { xcb_disconnect(x); });
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", display);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // The package check points this at the program as installed.
    const QString path = qEnvironmentVariable("TSIFRYANKA_PROGRAM", QStringLiteral(PROGRAM_PATH));
    program.start(path, {});
    QVERIFY(program.waitForStarted());

    xcb_window_t window = XCB_WINDOW_NONE;
    const QDeadlineTimer deadline(30000);
    while (window == XCB_WINDOW_NONE) {
        auto event = NextEvent(x, deadline);
        QVERIFY2(event, "the window «Цифрянка» was never mapped");
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        if (WindowName(x, mapped->window) == QStringLiteral("Цифрянка"))
            window = mapped->window;
    }

    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    QVERIFY(geometry);
    // With no window manager to move it, the window opens where it asks to.
    QCOMPARE(geometry->x, 321);
    QCOMPARE(geometry->y, 162);
    QCOMPARE(geometry->width, 737);
    QCOMPARE(geometry->height, 500);

    // Into a drill, then closed in the middle of it: «Начать» lies below the tab row, whose
    // height depends on the font, so aim at the middle of the button's lower half.
    QTRY_VERIFY(Painted(TabRow(x, window)));
    const QByteArray tabsBefore = TabRow(x, window);
    Click(x, window, 240 + 113 / 2, 112 + 41);
    QTRY_VERIFY2(TabRow(x, window) != tabsBefore, "the drill did not start: the tabs stayed");

    xcb_client_message_event_t close {};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = window;
    close.type = Atom(x, "WM_PROTOCOLS");
    close.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    xcb_flush(x);

    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    server.terminate();
    server.waitForFinished();
}

QTEST_GUILESS_MAIN(TestStartInX11)
#include "tst_startinx11.moc"
