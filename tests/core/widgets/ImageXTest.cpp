/*
 * Tests the picture control TImageX: how the picture it shows moves between normal, hover and
 * pressed as enter, leave, press, release, paint and key events arrive, and which signals it
 * raises. Each test gets a fresh fixture holding four solid pixmaps of different colours. Events
 * are sent straight to the control, and the fixture logs every signal as "signal:picture", so one
 * expected list checks both the order of the signals and the picture shown at each. Several tests
 * call Paint between events because the control also acts on its pictures while painting.
 */
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/KVImage.h"

namespace {

// One colour per picture lets Shown tell the pictures apart by their pixels alone; the 20×10 size
// also sets the control's size through auto-size.
QPixmap Solid(Qt::GlobalColor color) {
    QPixmap p(20, 10);
    p.fill(color);
    return p;
}

// A control with three distinct pictures and a log of its signals. Each entry names the
// picture shown when the signal came, so the log also shows that the swap precedes the signal.
class ImageX : public ::testing::Test {
protected:
    // The signals are connected only after the pictures are set and the first paint is done, so
    // nothing the setup itself may raise reaches the log and each test starts with it empty.
    ImageX() {
        image.SetPicture(normal);
        image.SetHoverPicture(hover);
        image.SetHoverClick(pressed);
        image.SetHoverEnabled(true);
        image.SetChangeOnClick(true);
        Paint();
        // Each slot reads Shown when its signal arrives, not when it is connected, so an entry
        // such as "up:hover" shows that the swap to hover came before the signal.
        const auto record = [this](const char* what) {
            return [this, what] { log << QString::fromLatin1(what) + QLatin1Char(':') + Shown(); };
        };
        QObject::connect(&image, &TImageX::OnMouseEnter, record("enter"));
        QObject::connect(&image, &TImageX::OnMouseLeave, record("leave"));
        QObject::connect(&image, &TImageX::OnLMouseButtonDown, record("down"));
        QObject::connect(&image, &TImageX::OnLMouseButtonUp, record("up"));
        QObject::connect(&image, &TImageX::OnClick, record("click"));
    }

    // Compares pixel content through QImage, so any pixmap with the same pixels matches; a picture
    // that matches none of the four reads as "?".
    QString Shown() const {
        const QImage shown = image.Picture().toImage();
        if (shown == normal.toImage())
            return QStringLiteral("normal");
        if (shown == hover.toImage())
            return QStringLiteral("hover");
        if (shown == pressed.toImage())
            return QStringLiteral("pressed");
        if (shown == other.toImage())
            return QStringLiteral("other");
        return QStringLiteral("?");
    }

    // grab() renders the control off screen, which runs its paint handling without showing a
    // window.
    void Paint() { image.grab(); }
    void Enter() {
        // (5,5) lies inside the 20×10 control, so this counts as the mouse coming in.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&image, &e);
    }
    void Leave() {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&image, &e);
    }
    void Press(Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(&image, b, {}, QPoint(5, 5));
    }
    // The point can be changed so a test can release the button outside the control.
    void Release(QPoint at = QPoint(5, 5), Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(&image, b, {}, at);
    }

    const QPixmap normal = Solid(Qt::red);
    const QPixmap hover = Solid(Qt::green);
    const QPixmap pressed = Solid(Qt::blue);
    const QPixmap other = Solid(Qt::yellow);
    TImageX image;
    QStringList log;
};

TEST_F(ImageX, HoverShowsTheHoverPictureUntilTheMouseLeaves) {
    Enter();
    EXPECT_TRUE(image.MouseInside());
    Paint(); // a paint while hovering must not make the hover picture the normal one
    Leave();
    EXPECT_FALSE(image.MouseInside());
    EXPECT_EQ(log, QStringList({"enter:hover", "leave:normal"}));
}

TEST_F(ImageX, WithHoverDisabledEnterAndLeaveOnlyRaiseTheirSignals) {
    image.SetHoverEnabled(false);
    Enter();
    EXPECT_FALSE(image.MouseInside());
    Leave();
    EXPECT_EQ(log, QStringList({"enter:normal", "leave:normal"}));
}

TEST_F(ImageX, AnEmptyHoverPictureKeepsThePictureOnEnterAndLeave) {
    image.SetHoverPicture(QPixmap());
    Enter();
    EXPECT_FALSE(image.MouseInside());
    Leave();
    EXPECT_EQ(log, QStringList({"enter:normal", "leave:normal"}));
}

TEST_F(ImageX, PressAndReleaseInsideShowPressedThenHoverAndClick) {
    Enter();
    Press();
    EXPECT_TRUE(image.Pressed());
    Paint();
    Release();
    EXPECT_FALSE(image.Pressed());
    Leave();
    EXPECT_EQ(log, QStringList(
                       {"enter:hover", "down:pressed", "up:hover", "click:hover", "leave:normal"}));
}

// Leaving while the button is down keeps the pressed picture; a release at (-3,40), outside the
// 20×10 control, puts back the normal picture and raises no click.
TEST_F(ImageX, PressMoveOutAndReleaseKeepsPressedOutsideAndEndsNormalWithoutClick) {
    Enter();
    Press();
    Leave();
    EXPECT_TRUE(image.Pressed());
    Release(QPoint(-3, 40));
    EXPECT_EQ(log, QStringList({"enter:hover", "down:pressed", "leave:pressed", "up:normal"}));
}

// Coming back in before the release counts as a release inside: hover is shown again and a click
// follows.
TEST_F(ImageX, ReenteringWhilePressedKeepsThePressedPicture) {
    Enter();
    Press();
    Leave();
    Enter();
    Release();
    EXPECT_EQ(log, QStringList({"enter:hover", "down:pressed", "leave:pressed", "enter:pressed",
                                "up:hover", "click:hover"}));
}

TEST_F(ImageX, ThePressedPictureNeedsChangeOnClickAndAPicture) {
    struct Case {
        bool changeOnClick;
        bool hasPicture;
    };
    // Each case lacks one of the two conditions, and in both the press never changes the picture,
    // though down, up and click are still raised.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "changeOnClick " << c.changeOnClick << " picture " << c.hasPicture);
        image.SetChangeOnClick(c.changeOnClick);
        image.SetHoverClick(c.hasPicture ? pressed : QPixmap());
        log.clear();
        Press();
        EXPECT_FALSE(image.Pressed());
        Release();
        EXPECT_EQ(log, QStringList({"down:normal", "up:normal", "click:normal"}));
    }
}

// A right-button press and release raise none of the five logged signals.
TEST_F(ImageX, OnlyTheLeftButtonPressesAndClicks) {
    Press(Qt::RightButton);
    Release(QPoint(5, 5), Qt::RightButton);
    EXPECT_FALSE(image.Pressed());
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
}

TEST_F(ImageX, APictureAssignedWhileHoveringBecomesNormalAtTheNextPaint) {
    Enter();
    image.SetPicture(other);
    Paint();
    Leave();
    EXPECT_EQ(image.NormalPicture().toImage(), other.toImage());
    EXPECT_EQ(log, QStringList({"enter:hover", "leave:other"}));
}

// The picture is set but no paint has run when the mouse enters, so on leaving the control must go
// back to its own normal picture and not to the hover one.
TEST_F(ImageX, AHoverBeforeThePaintIsNeverTakenForTheNormalPicture) {
    image.SetPicture(other);
    Enter(); // the swap drops the owner's mark: the hover picture must not become normal
    Paint();
    Leave();
    EXPECT_EQ(log, QStringList({"enter:hover", "leave:normal"}));
}

TEST_F(ImageX, AutoSizeFollowsThePicture) {
    // Before any new picture the control takes the 20×10 size of the red one set in the
    // constructor.
    EXPECT_EQ(image.size(), QSize(20, 10));
    QPixmap big(48, 30);
    big.fill(Qt::black);
    image.SetPicture(big);
    EXPECT_EQ(image.sizeHint(), QSize(48, 30));
    EXPECT_EQ(image.size(), QSize(48, 30));
}

TEST_F(ImageX, ADisabledControlDrawsItsPictureFaded) {
    // The pixel at (10,5) is the middle of the 20×10 picture.
    const auto centre = [this] { return image.grab().toImage().pixelColor(10, 5); };
    EXPECT_EQ(centre(), QColor(Qt::red));
    image.setEnabled(false);
    const QColor faded = centre();
    // Only the ordering of the channels is checked, not an exact blend, so any fading that keeps
    // red dominant and lets the lighter ground through passes.
    EXPECT_GT(faded.red(), faded.green()); // still red, with the ground showing through
    EXPECT_GT(faded.green(), 100);
}

// Given the focus, the keys of a button press it; the picture stays as it is.
TEST_F(ImageX, EnterAndSpaceClickAFocusedControl) {
    // The key events are sent straight to the control, so it never needs real focus; the policy
    // only lets it take focus as a focused control would.
    image.setFocusPolicy(Qt::TabFocus);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool repeat;
        bool clicks;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, false, true},
        {Qt::Key_Enter, Qt::KeypadModifier, false, true},
        {Qt::Key_Space, Qt::NoModifier, false, true},
        {Qt::Key_Return, Qt::NoModifier, true, false}, // a held key presses once
        {Qt::Key_Return, Qt::ControlModifier, false, false},
        {Qt::Key_A, Qt::NoModifier, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        log.clear();
        // The last argument marks the event as auto-repeat, as a held key sends it.
        QKeyEvent key(QEvent::KeyPress, c.key, c.mods, QString(), c.repeat);
        QCoreApplication::sendEvent(&image, &key);
        EXPECT_EQ(log, c.clicks ? QStringList{QStringLiteral("click:normal")} : QStringList());
    }
}

} // namespace
