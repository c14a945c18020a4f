#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

struct xcb_connection_t;

namespace test {

// The atom of that name on the connection's server.
std::uint32_t XAtom(xcb_connection_t* c, const char* name);
// Returns once the server has handled every request the connection sent before.
void XRoundTrip(xcb_connection_t* c);

// The display's own pointer and keyboard, moved through the X server's test extension as a
// person's hand moves them: every client gets what the server makes of it (a drag's source follows
// the pointer and tells the window under it, a window manager raises the window clicked), and no
// client can tell it from a hand. A connection of its own, apart from the program's.
class RealPointer {
public:
    RealPointer(); // on $DISPLAY; Ready() says whether the server has the extension
    ~RealPointer();
    RealPointer(const RealPointer&) = delete;
    RealPointer& operator=(const RealPointer&) = delete;

    bool Ready() const { return ready_; }
    void MoveTo(QPoint global);
    void Press();
    void Release();
    void Click(QPoint global);
    // A key pressed and let go (an X keysym: 0xff1b Esc, 0xffc7 F10, 0xff0d Return…).
    void Tap(std::uint32_t keysym);
    // Returns once the server has made every event asked so far.
    void Sync();

private:
    void Fake(std::uint8_t type, std::uint8_t detail, QPoint at = {-1, -1});

    xcb_connection_t* c_ = nullptr;
    std::uint32_t root_ = 0;
    bool ready_ = false;
};

// A window of the display that the window manager manages: its title, its owner's process and
// where its inside lies on the screen.
struct ManagedWindow {
    std::uint32_t id = 0;
    QString title;
    qint64 pid = 0;
    QRect geometry;
};
QList<ManagedWindow> ManagedWindows();
// The managed window that has the X keyboard (the one that holds the focused window), or 0.
std::uint32_t ManagedWindowWithKeyboard();

} // namespace test
