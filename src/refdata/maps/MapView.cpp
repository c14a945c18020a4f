/*
 * Viewport widget of the map control. SetView and SetMarks store the placed tiles, origin, zoom
 * and marks and mark the picture dirty. Compose rebuilds the picture lazily on the next
 * ShownPicture call: it paints the tiles on white, then flood-fills each visible mark at its
 * zoomed position. paintEvent uses the composed picture only when a mark falls inside it and
 * otherwise draws the tiles directly. The mouse handlers track a rubber-band selection while the
 * area tool enables it, then re-emit each event in viewport pixels.
 */
#include "MapView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include "refdata/maps/MapFill.h"

TMyImageWindow::TMyImageWindow(QWidget* parent)
    : QWidget(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    // Every paint covers its whole damaged area, with base colour outside the picture and white or
    // tiles inside, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events then arrive with no button held, so MapMouseMove is raised on hover too.
    setMouseTracking(true);
}

void TMyImageWindow::SetView(const QList<PlacedTile>& tiles, QPoint origin, int zoom,
                             const MapMarks& marks) {
    tiles_ = tiles;
    hasMap_ = true;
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
    // grab renders the child band as well; hiding it keeps the frame out of the copy, and its
    // earlier visibility is restored afterwards.
    const bool framed = band_->isVisible();
    band_->hide();
    QImage copy = grab(area).toImage();
    band_->setVisible(framed);
    return copy;
}

namespace {

const QRect kPicture(0, 0, mapas::kTileWidth, mapas::kTileHeight);

// The colour is Windows' COLORREF: red in the low byte.
QColor MarkColor(const TMapMarkRec& m) {
    // For example, 255 gives red 255, green 0, blue 0, while 0xFF0000 gives pure blue.
    return QColor(m.Color & 0xFF, (m.Color >> 8) & 0xFF, (m.Color >> 16) & 0xFF);
}

} // namespace

void TMyImageWindow::Compose() {
    // Cleared first, so the early returns below still count as composed.
    dirty_ = false;
    if (!hasMap_) {
        shown_ = QImage();
        return;
    }
    shown_ = QImage(kPicture.size(), QImage::Format_RGB32);
    shown_.fill(Qt::white); // where a tile is missing, and beyond the map
    {
        QPainter p(&shown_);
        for (const PlacedTile& t : tiles_) {
            if (!t.Image.isNull())
                p.drawImage(t.At, t.Image);
        }
    }
    if (!marks_.Visible)
        return;
    const auto [begin, end] = marks_.DrawRange();
    for (int i = begin; i < end; ++i) {
        const TMapMarkRec& m = marks_.Marks[size_t(i)];
        // Each zoom-100 point is scaled, then shifted by the origin into picture pixels. FloodFill
        // ignores points outside the picture and areas already in the mark's colour, so two
        // same-coloured marks in one area fill it once.
        FloodFill(shown_, mapas::FromZoom100({m.X, m.Y}, zoom_) - origin_, MarkColor(m));
    }
}

bool TMyImageWindow::MarksInPicture() const {
    if (!marks_.Visible)
        return false;
    const auto [begin, end] = marks_.DrawRange();
    for (int i = begin; i < end; ++i) {
        const TMapMarkRec& m = marks_.Marks[size_t(i)];
        if (kPicture.contains(mapas::FromZoom100({m.X, m.Y}, zoom_) - origin_))
            return true;
    }
    return false;
}

void TMyImageWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect picture = hasMap_ ? kPicture.intersected(rect()) : QRect();
    // Every part of the damaged area outside the picture gets the base colour. With no map the
    // picture is empty, so this covers the whole damaged area.
    for (const QRect& r : QRegion(event->rect()).subtracted(picture))
        p.fillRect(r, palette().base());
    if (picture.isEmpty())
        return;
    if (MarksInPicture()) {
        // The source rectangle equals the target because the picture and the window both start at
        // (0, 0).
        p.drawImage(picture.topLeft(), ShownPicture(), picture);
        return;
    }
    // No flood to draw: the tiles go straight to the window, clipped to the picture.
    QRegion blank(picture);
    p.setClipRect(picture);
    for (const PlacedTile& t : tiles_) {
        if (t.Image.isNull())
            continue;
        const QRect area(t.At, t.Image.size());
        // Tiles outside the damaged area are not drawn, but they are still subtracted from blank,
        // so white never covers them.
        if (area.intersects(event->rect()))
            p.drawImage(t.At, t.Image);
        blank -= area;
    }
    // Whatever no tile covers, null tiles included, turns white, as in Compose.
    for (const QRect& r : blank)
        p.fillRect(r, Qt::white);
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
    // Raised for every button, after the selection handling.
    Q_EMIT MapMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TMyImageWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        // Normalised, so a drag up or left still gives a positive rectangle, and clipped to the
        // window.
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
