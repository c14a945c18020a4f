/*
 * Runs a drag source as a separate X client, started with the arguments ChildArguments builds and
 * parsed back by RunXdndSource. It maps a small window of its own at the start point, presses it
 * with the real pointer, and owns the drag selection from the press's time. It then moves the
 * pointer in steps and exchanges Xdnd messages with whichever drop-aware window lies beneath. Each
 * answer from a target is printed as a line on stdout, the last being "end"; a nonzero exit code
 * tells at which stage it stopped.
 */
#include "XdndSource.h"

#include <QDeadlineTimer>
#include <QLineF>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "common/RealPointer.h"
#include "common/TestSupport.h"

namespace test {

namespace {

using namespace Qt::StringLiterals;

constexpr int kStepPx = 8;
// Goes in the top byte of XdndEnter's second field, where the protocol carries the version.
constexpr uint32_t kVersion = 5;

struct Atoms {
    xcb_atom_t aware, enter, position, status, leave, drop, finished, selection, copy, move,
        mimeText, mimeUtf8, utf8, targets, other;
};

// Flushed at once, so the parent reading stdout sees each line as it happens.
void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class Source {
public:
    Source(const XdndDrag& drag) : drag_(drag), c_(xcb_connect(nullptr, nullptr)) {}
    ~Source() { xcb_disconnect(c_); }

    int Run() {
        // The exit code tells the stage: 3 for no connection, 4 for a handle not shown or not
        // pressed, 5 for a position that got no answer, 6 for a drop that never finished.
        if (xcb_connection_has_error(c_))
            return 3;
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        a_ = {XAtom(c_, "XdndAware"),     XAtom(c_, "XdndEnter"),
              XAtom(c_, "XdndPosition"),  XAtom(c_, "XdndStatus"),
              XAtom(c_, "XdndLeave"),     XAtom(c_, "XdndDrop"),
              XAtom(c_, "XdndFinished"),  XAtom(c_, "XdndSelection"),
              XAtom(c_, "XdndActionCopy"), XAtom(c_, "XdndActionMove"),
              XAtom(c_, "text/plain"),    XAtom(c_, "text/plain;charset=utf-8"),
              XAtom(c_, "UTF8_STRING"),   XAtom(c_, "TARGETS"),
              XAtom(c_, "application/x-other-program")};
        if (!ShowHandle() || !PressHandle())
            return 4;
        // A 100-pixel drag makes int(100 / 8) = 12 steps of about 8.3 pixels; a drag shorter than
        // 8 pixels still makes one.
        const int steps = std::max(1, int(QLineF(drag_.from, drag_.to).length() / kStepPx));
        for (int i = 1; i <= steps; ++i) {
            // Step i lies i/steps of the way along, so the last step lands exactly on to.
            const QPoint p = drag_.from + (drag_.to - drag_.from) * (double(i) / steps);
            if (!MoveTo(p))
                return 5;
            // A Stop drag ends at the first accepting status and releases without sending a leave
            // or a drop.
            if (drag_.end == XdndDrag::End::Stop && accepted_)
                break; // a target holds it: the source goes now
        }
        Fake(XCB_BUTTON_RELEASE, 1);
        switch (drag_.end) {
        case XdndDrag::End::Leave:
            if (target_)
                Send(target_, a_.leave, {handle_, 0, 0, 0, 0});
            break;
        case XdndDrag::End::Stop:
            break;
        case XdndDrag::End::Drop:
            if (!DropAndLinger())
                return 6;
            break;
        }
        // All it sent has reached the server before it says so.
        XRoundTrip(c_);
        Say(u"end"_s);
        return 0;
    }

private:
    // The source's own window at `from`, as an editor's text lies under the hand that drags it.
    bool ShowHandle() {
        handle_ = xcb_generate_id(c_);
        // The values follow the order of their mask bits: background, override-redirect, event
        // mask. Override-redirect keeps a window manager from framing or moving the 24×24 window
        // centred on from.
        const uint32_t values[] = {screen_->white_pixel, 1,
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                       XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, handle_, screen_->root,
                          static_cast<int16_t>(drag_.from.x() - 12),
                          static_cast<int16_t>(drag_.from.y() - 12), 24, 24, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(c_, handle_);
        xcb_flush(c_);
        // The first Expose means the window is mapped, so the press that follows lands on it.
        return Wait([](xcb_generic_event_t* e) {
            return (e->response_type & 0x7f) == XCB_EXPOSE;
        });
    }

    // Pressed by the real pointer: the press's time owns the dragged text, as a source's does.
    bool PressHandle() {
        Fake(XCB_MOTION_NOTIFY, 0, drag_.from);
        Fake(XCB_BUTTON_PRESS, 1);
        // The press reaches the handle because it lies under from. Its server time becomes time_,
        // which is used for the selection, the positions and the drop.
        return Wait([this](xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != XCB_BUTTON_PRESS)
                return false;
            time_ = reinterpret_cast<xcb_button_press_event_t*>(e)->time;
            xcb_set_selection_owner(c_, handle_, a_.selection, time_);
            return true;
        });
    }

    bool MoveTo(QPoint p) {
        Fake(XCB_MOTION_NOTIFY, 0, p);
        at_ = p;
        const xcb_window_t under = AwareWindowAt(p);
        if (under != target_) {
            if (target_)
                Send(target_, a_.leave, {handle_, 0, 0, 0, 0});
            target_ = under;
            accepted_ = false;
            // A textless drag names only a type that no text reader asks for. Otherwise the three
            // text types fill the three type fields, and the more-types bit stays 0.
            if (target_ && drag_.textless)
                Send(target_, a_.enter, {handle_, kVersion << 24, a_.other, 0, 0});
            else if (target_)
                Send(target_, a_.enter,
                     {handle_, kVersion << 24, a_.mimeUtf8, a_.utf8, a_.mimeText});
        }
        if (!target_)
            return true;
        return Position(u"status"_s);
    }

    // Tells the target where the pointer is and waits for its answer.
    bool Position(const QString& what) {
        // Root coordinates are packed with x in the high 16 bits and y in the low 16. The action
        // is a move only for a drag that gives only by moving.
        Send(target_, a_.position,
             {handle_, 0, uint32_t(at_.x() << 16 | at_.y()), time_,
              drag_.moveOnly ? a_.move : a_.copy});
        return Wait([this, what](xcb_generic_event_t* e) {
            if (!IsMessage(e, a_.status))
                return false;
            const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            // Bit 0 of the second field says whether the target takes the drop; the fifth field
            // names the action it chose.
            accepted_ = m->data.data32[1] & 1;
            Say(u"%1 %2 %3 %4 %5"_s.arg(what)
                    .arg(at_.x())
                    .arg(at_.y())
                    .arg(int(accepted_))
                    .arg(ActionName(m->data.data32[4])));
            return true;
        });
    }

    bool DropAndLinger() {
        if (!target_)
            return true;
        Send(target_, a_.drop, {handle_, 0, time_, 0, 0});
        const bool finished = Wait([this](xcb_generic_event_t* e) {
            if (!IsMessage(e, a_.finished))
                return false;
            const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            Say(u"finished %1 %2"_s.arg(m->data.data32[1] & 1).arg(ActionName(m->data.data32[2])));
            return true;
        });
        // What a toolkit's source may send after the drop: the position it still had to tell.
        return finished && Position(u"late"_s);
    }

    // The drop-aware window under the point, the source's own left out: the deepest window that
    // says it takes drags, below the window manager's frame.
    xcb_window_t AwareWindowAt(QPoint p) {
        xcb_window_t w = screen_->root;
        xcb_window_t aware = XCB_NONE;
        // Descends one level per request, at most 16, and stops at the handle, so a point on the
        // source's own window finds no target.
        for (int depth = 0; depth < 16; ++depth) {
            auto* r = xcb_translate_coordinates_reply(
                c_,
                xcb_translate_coordinates(c_, screen_->root, w, static_cast<int16_t>(p.x()),
                                          static_cast<int16_t>(p.y())),
                nullptr);
            const xcb_window_t child = r ? r->child : xcb_window_t(XCB_NONE);
            free(r);
            if (child == XCB_NONE || child == handle_)
                break;
            w = child;
            auto* prop = xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, w, a_.aware, XCB_ATOM_ATOM, 0, 1), nullptr);
            // A present property of any type marks the window as aware, and a deeper aware window
            // replaces a shallower one.
            if (prop && prop->type != XCB_NONE)
                aware = w;
            free(prop);
        }
        return aware;
    }

    // Waits for the event done takes, serving the dragged text meanwhile; false when none came.
    bool Wait(const std::function<bool(xcb_generic_event_t*)>& done) {
        xcb_flush(c_);
        const QDeadlineTimer deadline(kEventWaitMs);
        while (!deadline.hasExpired()) {
            // Selection requests are answered here, because a target may ask for the text while
            // the source waits for its status or finish. Events that done does not take are freed
            // and dropped.
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(e, &free);
                if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                    Serve(reinterpret_cast<xcb_selection_request_event_t*>(e));
                else if (done(e))
                    return true;
            }
            if (xcb_connection_has_error(c_))
                return false;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            // Sleeps until the connection has data, but never past the deadline and never for more
            // than a second at a time.
            poll(&fd, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
        }
        Say(u"no answer"_s);
        return false;
    }

    void Serve(const xcb_selection_request_event_t* r) {
        // A requestor that names no property is answered in a property named after the target.
        xcb_atom_t property = r->property == XCB_NONE ? r->target : r->property;
        if (r->target == a_.targets) {
            const xcb_atom_t offered[] = {a_.targets, a_.mimeUtf8, a_.utf8, a_.mimeText};
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r->requestor, property, XCB_ATOM_ATOM,
                                32, 4, offered);
        } else if (!drag_.textless &&
                   (r->target == a_.mimeUtf8 || r->target == a_.utf8 || r->target == a_.mimeText)) {
            const QByteArray text = drag_.text.toUtf8();
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r->requestor, property, r->target, 8,
                                uint32_t(text.size()), text.constData());
        } else {
            // A notify with no property tells the requestor its target was refused, as happens for
            // any text asked of a textless drag.
            property = XCB_NONE;
        }
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = r->time;
        n.requestor = r->requestor;
        n.selection = r->selection;
        n.target = r->target;
        n.property = property;
        // An empty event mask delivers the event to the client that created the destination
        // window.
        xcb_send_event(c_, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&n));
        xcb_flush(c_);
    }

    void Send(xcb_window_t to, xcb_atom_t type, std::array<uint32_t, 5> data) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = to;
        m.type = type;
        std::copy(data.begin(), data.end(), m.data.data32);
        xcb_send_event(c_, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
        xcb_flush(c_);
    }

    void Fake(uint8_t type, uint8_t detail, QPoint at = {-1, -1}) {
        // Sends with no delay and no round trip; the source's own waits follow each step that
        // needs an answer.
        xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME,
                            at.x() >= 0 ? screen_->root : xcb_window_t(XCB_NONE), static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
        xcb_flush(c_);
    }

    bool IsMessage(const xcb_generic_event_t* e, xcb_atom_t type) const {
        return (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
               reinterpret_cast<const xcb_client_message_event_t*>(e)->type == type;
    }

    QString ActionName(uint32_t action) const {
        // Any other atom, none included, prints as "none".
        return action == a_.copy ? u"copy"_s : action == a_.move ? u"move"_s : u"none"_s;
    }

    XdndDrag drag_;
    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    Atoms a_{};
    xcb_window_t handle_ = XCB_NONE;
    xcb_window_t target_ = XCB_NONE;
    xcb_timestamp_t time_ = XCB_CURRENT_TIME;
    QPoint at_;
    bool accepted_ = false;
};

// Indexed by the end's value both when arguments are written and when they are read, so the two
// stay each other's inverse.
const QString kEnds[] = {u"leave"_s, u"drop"_s, u"stop"_s};

} // namespace

QStringList ChildArguments(const XdndDrag& drag) {
    // moveOnly wins over textless, because one word carries both.
    return {kEnds[int(drag.end)],
            drag.moveOnly ? u"move"_s : drag.textless ? u"other"_s : u"copy"_s,
            QString::number(drag.from.x()),
            QString::number(drag.from.y()),
            QString::number(drag.to.x()),
            QString::number(drag.to.y()),
            drag.text};
}

int RunXdndSource(const QStringList& args) {
    // Fewer than seven arguments exit with 2 before any connection is made.
    if (args.size() < 7)
        return 2;
    XdndDrag drag;
    drag.end = XdndDrag::End(std::max<qsizetype>(0, std::find(std::begin(kEnds), std::end(kEnds),
                                                              args[0]) - std::begin(kEnds)));
    drag.moveOnly = args[1] == u"move"_s;
    drag.textless = args[1] == u"other"_s;
    drag.from = QPoint(args[2].toInt(), args[3].toInt());
    drag.to = QPoint(args[4].toInt(), args[5].toInt());
    drag.text = args[6];
    return Source(drag).Run();
}

} // namespace test
