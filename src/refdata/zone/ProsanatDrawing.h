#pragma once

#include <QWidget>

// The drawing of the position dialog: the chosen block below a street, and across the street
// the neighbouring blocks with one street (axes 1) or two streets (axes 2) ending at it; the
// streets' axes run on, dashed, over the chosen block. Painted here: blocks, axes, the street's
// name and the red "Ακίνητο" marker at the position shown (0 none).
//   one axis:  1 left, 2 on the axis, 3 right;
//   two axes:  4 left part, 5 on the left axis, 6 middle part, 7 on the right axis, 8 right
//              part, 9 over both axes.
class ProsanatDrawing : public QWidget {
    Q_OBJECT
public:
    ProsanatDrawing(int axes, QWidget* parent = nullptr);

    void SetStreet(const QString& name);
    void ShowMarker(int marker);
    int Marker() const { return marker_; }
    QSize sizeHint() const override { return {520, 250}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int axes_;
    int marker_ = 0;
    QString street_;
};
