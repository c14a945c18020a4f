#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include "app/mainwindow/DockedFormFixture.h"

// The inheritance docked in the main window: the mouse wheel over its first tab's scroll box
// sbPage1 moves it by 6 pixels a notch, up while the wheel turns away from the user.

using namespace Qt::StringLiterals;

namespace {

using KlirWheel = DockedFormFixture;

// The wheel turned by angle (120 a notch, away from the user above 0) over the widget, as the
// window delivers a mouse's wheel: to the widget under the pointer, then on to its parents
// while none takes it.
void Turn(QWidget* over, int angle) {
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel); // from the window system, not the program
    qApp->notify(over, &wheel); // as delivered: sendEvent would make it the program's own
    QCoreApplication::processEvents();
}

TEST_F(KlirWheel, ANotchMovesTheFirstTabsScrollBoxBySixPixels) {
    ASSERT_NE(Dock("acKlir"), nullptr);
    auto* area = Box<QScrollArea>("sbPage1");
    ShowTabOf(area);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GE(bar->maximum(), 30) << "the tab scrolls at this screen's size";
    // Over the box of the date of death, over a caption, and over the scroll box's own ground.
    QWidget* death = Box("edKlir1D7");
    QWidget* caption = nullptr;
    for (auto* label : area->widget()->findChildren<QLabel*>()) {
        if (label->text() == u"Ημ/νία θανάτου :"_s)
            caption = label;
    }
    ASSERT_NE(caption, nullptr);
    const struct {
        QWidget* over;
        int angle;
        int from, to;
    } turns[] = {
        {death, -120, 0, 6},              // toward the user: down
        {caption, -120, 6, 12},           //
        {area->viewport(), -240, 12, 24}, // two notches at once
        {death, 120, 24, 18},             // away from the user: up
        {caption, 60, 18, 18},            // half a notch moves nothing yet
        {caption, 60, 18, 12},            // the other half does
        {death, 120, 6, 0},               //
        {death, 120, 0, 0},               // the top stays
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message()
                     << t.over->objectName().toStdString() << " " << t.angle << " from " << t.from);
        bar->setValue(t.from);
        Turn(t.over, t.angle);
        EXPECT_EQ(bar->value(), t.to);
    }
    bar->setValue(bar->maximum() - 3);
    Turn(death, -120);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the bottom stays";
}

} // namespace
