/*
 * Drives the display's pointer and keyboard through the X test extension on a connection of its
 * own, and reads the window manager's client list from the root window. Each faked event is
 * followed by a round trip, so a call returns only after the server has handled it. The free
 * functions each open and close their own connection, and every reply is held by an owner that
 * releases it with free.
 */
#include "RealPointer.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

namespace test {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Asks for up to 4096 units of 32 bits (16384 bytes). A failed request gives an empty array, and
// so does a property of another type, because the server then returns no value bytes.
QByteArray Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    const auto reply =
        Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 4096), nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The keycode the server's keymap gives the keysym, unshifted.
xcb_keycode_t KeycodeOf(xcb_connection_t* c, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Both ends of the server's keycode range are counted: keycodes 8 to 255 ask for 248 rows.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto map = Own(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    // Only the first, unshifted keysym of each row is compared. Rows lie keysyms_per_keycode
    // apart, so a match at k = 1 gives min_keycode + 1. No match, or no reply, gives 0.
    for (int k = 0; k < count; ++k) {
        if (syms[k * map->keysyms_per_keycode] == keysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + k);
    }
    return 0;
}

} // namespace

std::uint32_t XAtom(xcb_connection_t* c, const char* name) {
    const auto reply = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void XRoundTrip(xcb_connection_t* c) {
    // The server handles requests in order, so the reply to this one comes only after everything
    // sent before it. The reply itself is freed unread.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

RealPointer::RealPointer() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_))
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    // Without the test extension this gives no reply, which leaves ready_ false, and Fake then
    // drops every event.
    const auto version =
        Own(xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 2), nullptr));
    ready_ = version != nullptr;
}

RealPointer::~RealPointer() {
    xcb_disconnect(c_);
}

void RealPointer::Fake(std::uint8_t type, std::uint8_t detail, QPoint at) {
    if (!ready_)
        return;
    // A hand never presses a key again within the same few milliseconds: a toolkit takes a key
    // pressed again at once after its release for the key held down, repeating.
    constexpr std::uint32_t kKeyGapMs = 20;
    // The time argument is a delay in milliseconds and is given only to key presses. A negative x
    // means no point: the root is left as none, as it is for button and key events, which take the
    // default point (-1, -1).
    xcb_test_fake_input(c_, type, detail, type == XCB_KEY_PRESS ? kKeyGapMs : XCB_CURRENT_TIME,
                        at.x() >= 0 ? root_ : xcb_window_t(XCB_NONE), static_cast<int16_t>(at.x()),
                        static_cast<int16_t>(at.y()), 0);
    Sync();
}

void RealPointer::MoveTo(QPoint global) {
    Fake(XCB_MOTION_NOTIFY, 0, global);
}

void RealPointer::Press() {
    Fake(XCB_BUTTON_PRESS, 1);
}

void RealPointer::Release() {
    Fake(XCB_BUTTON_RELEASE, 1);
}

void RealPointer::Click(QPoint global) {
    MoveTo(global);
    Press();
    Release();
}

void RealPointer::Tap(std::uint32_t keysym) {
    const xcb_keycode_t key = KeycodeOf(c_, keysym);
    Fake(XCB_KEY_PRESS, key);
    Fake(XCB_KEY_RELEASE, key);
}

void RealPointer::Sync() {
    XRoundTrip(c_);
}

std::uint32_t ManagedWindowWithKeyboard() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // Stays 0 when the connection fails, when the focus can't be read, or when the focus window is
    // not itself a managed window's id.
    std::uint32_t found = 0;
    if (!xcb_connection_has_error(c)) {
        const auto focus =
            Own(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        for (const ManagedWindow& w : ManagedWindows()) {
            if (focus && focus->focus == w.id)
                found = w.id;
        }
    }
    xcb_disconnect(c);
    return found;
}

QList<ManagedWindow> ManagedWindows() {
    QList<ManagedWindow> windows;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return windows;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const QByteArray list =
        Property(c, root, XAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const xcb_atom_t pidAtom = XAtom(c, "_NET_WM_PID");
    const xcb_atom_t nameAtom = XAtom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = XAtom(c, "UTF8_STRING");
    // The list holds 32-bit window ids: 12 bytes give three windows, and a tail shorter than 4
    // bytes is skipped.
    for (qsizetype i = 0; i + 4 <= list.size(); i += 4) {
        ManagedWindow w;
        w.id = *reinterpret_cast<const xcb_window_t*>(list.constData() + i);
        w.title = QString::fromUtf8(Property(c, w.id, nameAtom, utf8));
        const QByteArray pid = Property(c, w.id, pidAtom, XCB_ATOM_CARDINAL);
        // A pid is read only from a property holding exactly one 32-bit value; otherwise it stays
        // 0.
        if (pid.size() == 4)
            w.pid = *reinterpret_cast<const uint32_t*>(pid.constData());
        const auto geometry =
            Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, w.id), nullptr));
        // Translating the window's origin to the root gives the top-left of its inside on the
        // screen. get_geometry supplies only the size here, since its position is relative to the
        // parent.
        const auto at = Own(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, w.id, root, 0, 0), nullptr));
        if (geometry && at)
            w.geometry = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        windows << w;
    }
    xcb_disconnect(c);
    return windows;
}

} // namespace test
