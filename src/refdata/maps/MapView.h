#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "refdata/maps/MapASCalc.h"

class QRubberBand;

// A decoded tile and where its top-left corner falls in the viewport; a null image for a tile
// missing from the table.
struct PlacedTile {
    QImage Image;
    QPoint At;
};

// The viewport of the map control: shows the control's picture (the map region at the view
// origin, at most one tile in size, white where a tile is missing) at its top-left corner and
// floods the visible marks into it; the rest of the window stays blank. Without a mark in the
// picture, a paint blits the tiles straight onto the window; with one, it draws the picture
// composed and flooded once. Holds the rubber-band selection of the area tool. Raises its
// mouse events after its own handling, with viewport pixels.
class TMyImageWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMyImageWindow(QWidget* parent = nullptr);

    // The tiles under the picture of the map at origin (map pixels at the zoom), and the marks
    // to flood.
    void SetView(const QList<PlacedTile>& tiles, QPoint origin, int zoom, const MapMarks& marks);
    // Only the marks changed.
    void SetMarks(const MapMarks& marks);

    void SetSelectionEnabled(bool enabled);
    // The marked area in viewport pixels; empty when none.
    QRect Selection() const { return selection_; }
    void ClearSelection();

    // What the window shows inside the area, marks included, without the selection's frame.
    QImage Copy(const QRect& area);

    // The shown picture with its marks, as painted (tests and the benchmark read it).
    const QImage& ShownPicture();

Q_SIGNALS:
    void MapMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                      int y);
    void MapMouseUp(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                    int y);
    void MapMouseMove(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Compose();
    // Whether a mark to flood falls inside the picture.
    bool MarksInPicture() const;

    QList<PlacedTile> tiles_;
    bool hasMap_ = false;
    QImage shown_;
    bool dirty_ = true;
    QPoint origin_;
    int zoom_ = 100;
    MapMarks marks_;
    bool selecting_ = false;
    bool dragging_ = false;
    QPoint anchor_;
    QRect selection_;
    QRubberBand* band_;
};
