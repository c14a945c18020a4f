#include "MapView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include "refdata/maps/MapFill.h"

TMyImageWindow::TMyImageWindow(QWidget* parent)
    : QWidget(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TMyImageWindow::SetView(const QImage& picture, QPoint origin, int zoom,
                             const MapMarks& marks) {
    picture_ = picture;
    origin_ = origin;
    zoom_ = zoom;
    marks_ = marks;
    dirty_ = true;
    update();
}

void TMyImageWindow::SetMarks(const MapMarks& marks) {
    marks_ = marks;
    dirty_ = true;
    update();
}

void TMyImageWindow::SetSelectionEnabled(bool enabled) {
    selecting_ = enabled;
    if (!enabled)
        ClearSelection();
}

void TMyImageWindow::ClearSelection() {
    selection_ = {};
    dragging_ = false;
    band_->hide();
}

const QImage& TMyImageWindow::ShownPicture() {
    if (dirty_)
        Compose();
    return shown_;
}

QImage TMyImageWindow::Copy(const QRect& area) {
    const bool framed = band_->isVisible();
    band_->hide();
    QImage copy = grab(area).toImage();
    band_->setVisible(framed);
    return copy;
}

void TMyImageWindow::Compose() {
    dirty_ = false;
    shown_ = picture_;
    if (!marks_.Visible || shown_.isNull())
        return;
    const auto [begin, end] = marks_.DrawRange();
    for (int i = begin; i < end; ++i) {
        const TMapMarkRec& m = marks_.Marks[size_t(i)];
        const QPoint p = mapas::FromZoom100({m.X, m.Y}, zoom_) - origin_;
        // The colour is Windows' COLORREF: red in the low byte.
        const QColor color(m.Color & 0xFF, (m.Color >> 8) & 0xFF, (m.Color >> 16) & 0xFF);
        FloodFill(shown_, p, color);
    }
}

void TMyImageWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QImage& shown = ShownPicture();
    p.fillRect(event->rect(), palette().base());
    if (!shown.isNull())
        p.drawImage(0, 0, shown);
}

void TMyImageWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (selecting_ && event->button() == Qt::LeftButton) {
        dragging_ = true;
        anchor_ = at;
        selection_ = {};
        band_->setGeometry(QRect(at, QSize()));
        band_->show();
    }
    Q_EMIT MapMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TMyImageWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        selection_ = QRect(anchor_, at).normalized().intersected(rect());
        band_->setGeometry(selection_);
    }
    Q_EMIT MapMouseMove(this, event->modifiers(), at.x(), at.y());
}

void TMyImageWindow::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        selection_ = QRect(anchor_, at).normalized().intersected(rect());
        band_->setGeometry(selection_);
    }
    Q_EMIT MapMouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}
