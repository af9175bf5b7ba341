// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/xclient.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <poll.h>
#include <thread>

namespace {

// Queries and drives windows over one xcb connection. The constructor takes the first screen's
// root and subscribes to events about its children; waitForMappedWindow and waitForPaintedWindow
// drain that shared queue and drop what they don't want, so an event taken by one wait is gone for
// the next. Properties, geometry and pixels come from blocking requests whose replies are released
// with free, as xcb requires. A failed request gives a null reply, which turns into an empty or
// zero result.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

// Text in a one-byte character set, in UTF-8.
std::string FromCharset(const char* charset, std::string text)
{
    const iconv_t converter = iconv_open("UTF-8", charset);
    // A character set that iconv does not know leaves the text as it came.
    if (converter == iconv_t(-1))
        return text;
    // One byte of the source sets used here needs at most three bytes in UTF-8, so four times the
    // size cannot overflow.
    std::string converted(4 * text.size(), '\0');
    char* in = text.data();
    char* out = converted.data();
    std::size_t inLeft = text.size(), outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // outLeft is the unused tail. One Cyrillic byte gets room for 4, fills 2 and leaves 2, so the
    // string shrinks to 2.
    converted.resize(converted.size() - outLeft);
    return converted;
}

// Compound text switches the character set of its upper half with ESC - F, and encloses UTF-8
// in ESC % G and ESC % @; it starts in ASCII and Latin-1.
std::string FromCompoundText(const std::string& text)
{
    const std::map<char, const char*> upperHalves { { 'A', "ISO-8859-1" }, { 'B', "ISO-8859-2" },
        { 'L', "ISO-8859-5" }, { 'F', "ISO-8859-7" } };
    std::string decoded;
    const char* upper = "ISO-8859-1";
    bool utf8 = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Escapes are taken as three bytes. One cut short at the end of the text fails the size
        // check and is copied as plain ASCII; a complete but unknown one is skipped and changes
        // nothing.
        if (text[i] == '\x1b' && i + 2 < text.size()) {
            if (text[i + 1] == '%') {
                utf8 = text[i + 2] == 'G';
            } else if (text[i + 1] == '-' && upperHalves.count(text[i + 2])) {
                upper = upperHalves.at(text[i + 2]);
            }
            // Two here and one from the loop step over the escape. For 1B 2D 4C B6, i goes from 0
            // to 3 with ISO-8859-5 selected, and B6 then decodes to U+0416.
            i += 2;
        } else if (utf8 || (unsigned char)(text[i]) < 0x80) {
            decoded += text[i];
        } else {
            // Converting byte by byte works because every set in the table has one byte per
            // character.
            decoded += FromCharset(upper, std::string(1, text[i]));
        }
    }
    return decoded;
}

} // namespace

XClient::XClient(const std::string& display)
    : x(xcb_connect(display.c_str(), nullptr))
{
    if (!connected())
        return;
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Map notifications of every top-level window come to whoever watches the root.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // No reply is awaited here, so without the flush the subscription could stay in xcb's buffer
    // while windows already appear.
    xcb_flush(x);
}

// xcb_connect returns an object even when it fails, and that one has to be released too.
XClient::~XClient() { xcb_disconnect(x); }

bool XClient::connected() const { return x && !xcb_connection_has_error(x); }

xcb_atom_t XClient::atom(const char* name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE means the request
    // failed. Every call is a round trip.
    Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string XClient::title(xcb_window_t window)
{
    // The length counts 4-byte units, so up to 4096 bytes are read. A property that is absent or
    // of another type comes back with no bytes, which gives an empty title.
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(x,
        xcb_get_property(x, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024),
        nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
        std::size_t(xcb_get_property_value_length(reply.get())));
}

std::string XClient::legacyTitle(xcb_window_t window)
{
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(x,
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply)
        return {};
    const std::string text(static_cast<const char*>(xcb_get_property_value(reply.get())),
        std::size_t(xcb_get_property_value_length(reply.get())));
    // The request accepts any type, so the type in the reply decides the decoding. An absent
    // property has no type and falls through to an empty string.
    if (reply->type == atom("COMPOUND_TEXT"))
        return FromCompoundText(text);
    if (reply->type == atom("UTF8_STRING"))
        return text;
    return FromCharset("ISO-8859-1", text);
}

void XClient::setResources(const std::string& resources)
{
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING,
        8, std::uint32_t(resources.size()), resources.data());
    xcb_flush(x);
}

xcb_window_t XClient::waitForMappedWindow(
    const std::string& wanted, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (connected()) {
        Owned<xcb_generic_event_t> event(xcb_poll_for_event(x));
        // Sleep only once xcb's own queue is empty: title() waits for a reply and may pull events
        // off the socket, and poll() cannot see those.
        if (!event) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd descriptor { xcb_get_file_descriptor(x), POLLIN, 0 };
            if (left.count() <= 0 || poll(&descriptor, 1, int(left.count())) <= 0)
                return XCB_WINDOW_NONE;
            continue;
        }
        // The top bit marks events sent by another client, so it is masked off before comparing.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        // The title is read once, as the map event is handled; a window that gets its title later
        // is passed over.
        if (title(mapped->window) == wanted)
            return mapped->window;
    }
    return XCB_WINDOW_NONE;
}

std::vector<std::uint32_t> XClient::cardinals(
    xcb_window_t window, const char* property, xcb_atom_t type)
{
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom(property), type, 0, 4096), nullptr));
    // An absent property has format 0 and ends here as well.
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values.
    return { values, values + xcb_get_property_value_length(reply.get()) / 4 };
}

bool XClient::painted(xcb_window_t window)
{
    // An unmapped window has no pixels to give, and an error in their place.
    const auto row = pixels(window, 0, 0, geometry(window).width, 16);
    // Looks for a pixel that differs from the first, at 4 bytes each, in the top 16 rows. Drawing
    // confined to lower rows does not count, and an empty result means not painted.
    for (std::size_t i = 4; i + 4 <= row.size(); i += 4)
        if (!std::equal(row.begin(), row.begin() + 4, row.begin() + long(i)))
            return true;
    return false;
}

void XClient::pause()
{
    pollfd descriptor { xcb_get_file_descriptor(x), POLLIN, 0 };
    // Activity on the connection can end the wait before the millisecond is over.
    poll(&descriptor, 1, 1);
}

bool XClient::waitForPaint(xcb_window_t window, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (; connected() && std::chrono::steady_clock::now() < deadline; pause())
        if (painted(window))
            return true;
    return false;
}

xcb_window_t XClient::waitForPaintedWindow(
    const std::string& wanted, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Kept across rounds, since a window usually gets its title and its pixels some time after it
    // is created.
    std::vector<xcb_window_t> created;
    for (; connected() && std::chrono::steady_clock::now() < deadline; pause()) {
        while (Owned<xcb_generic_event_t> event { xcb_poll_for_event(x) })
            if ((event->response_type & 0x7f) == XCB_CREATE_NOTIFY)
                created.push_back(
                    reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
        for (const xcb_window_t window : created)
            if (title(window) == wanted && painted(window))
                return window;
    }
    return XCB_WINDOW_NONE;
}

xcb_window_t XClient::waitForManagedWindow(
    const std::string& wanted, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (connected() && std::chrono::steady_clock::now() < deadline) {
        for (const xcb_window_t client : cardinals(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW))
            if (title(client) == wanted)
                return client;
        // The root is not watched for property changes, so the list has to be read again at
        // intervals.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return XCB_WINDOW_NONE;
}

XClient::Geometry XClient::frame(xcb_window_t window)
{
    Geometry client = geometry(window);
    // Geometry is relative to the parent, which is the manager's frame once the window is managed,
    // so the place on the screen has to be asked for separately.
    Owned<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr));
    if (onRoot) {
        client.left = onRoot->dst_x;
        client.top = onRoot->dst_y;
    }
    const auto extents = cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return client;
    const int left = int(extents[0]), right = int(extents[1]);
    const int top = int(extents[2]), bottom = int(extents[3]);
    // The extents come as left, right, top, bottom. A 400x300 client at (105, 130) with extents 5,
    // 5, 30, 5 gives a frame of 410x335 at (100, 100).
    return { client.left - left, client.top - top, client.width + left + right,
        client.height + top + bottom };
}

xcb_window_t XClient::active()
{
    const auto windows = cardinals(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return windows.empty() ? xcb_window_t(XCB_WINDOW_NONE) : windows.front();
}

std::vector<std::string> XClient::windowClass(xcb_window_t window)
{
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024), nullptr));
    if (!reply)
        return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    std::vector<std::string> names;
    const char* end = text + xcb_get_property_value_length(reply.get());
    for (const char* name = text; name < end;) {
        // The names lie back to back, each ended by a zero byte: "app\0App\0" gives a length of 3,
        // a step of 4, then the second name. The bound stops the scan at the end of the value when
        // the last zero is absent.
        const std::size_t length = strnlen(name, std::size_t(end - name));
        names.emplace_back(name, length);
        name += length + 1;
    }
    return names;
}

XClient::Geometry XClient::geometry(xcb_window_t window)
{
    Owned<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (!reply)
        return {};
    return { reply->x, reply->y, reply->width, reply->height };
}

std::vector<std::uint8_t> XClient::pixels(
    xcb_window_t window, int left, int top, int width, int height)
{
    // All planes are requested. The server refuses a rectangle that reaches outside the window,
    // and the result is then empty.
    Owned<xcb_get_image_reply_t> image(xcb_get_image_reply(x,
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(left), std::int16_t(top),
            std::uint16_t(width), std::uint16_t(height), ~0u),
        nullptr));
    if (!image)
        return {};
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return { data, data + xcb_get_image_data_length(image.get()) };
}

void XClient::click(xcb_window_t window, int left, int top)
{
    for (const std::uint8_t type : { XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE }) {
        xcb_button_press_event_t click {};
        click.response_type = type;
        click.detail = 1;
        click.event = window;
        click.root = root;
        click.same_screen = 1;
        click.event_x = std::int16_t(left);
        click.event_y = std::int16_t(top);
        // The state describes the buttons just before the event, so button 1 is down only in the
        // release.
        click.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
            reinterpret_cast<const char*>(&click));
    }
    xcb_flush(x);
}

void XClient::close(xcb_window_t window)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty mask the event goes to the client that created the window. That program
    // decides whether to close, so the window may still exist when this returns.
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}
