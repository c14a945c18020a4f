#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// One official page as data: the paper, the background we draw (the official form's frames,
// rules, line codes and captions), the named labels a filler writes into, the grids whose
// cells the marks ring, and the named pictures. Every position is in page units, pixels at 96
// per inch from the paper's top-left corner (A4 portrait 794 × 1123), with any band's offset
// already added. Pages are read from JSON (PageJson.h); code may adjust a loaded page (the map
// print sizes its picture).

enum class Paper { A4Portrait, A4Landscape, A3Landscape };

// The paper's size in page units.
QSizeF PaperSize(Paper paper);

// How a text sits in its box. Size is in points; a page unit is 1/96 inch, so N points are
// N * 96 / 72 units high.
struct TextStyle {
    QString family = QStringLiteral("Arial"); // a system font name, substituted when drawn
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    bool wrap = false;
    int rotation = 0; // degrees, counter-clockwise: 0, 90, 180 or 270
};

// A named box for a text. Unfilled, it prints its designed text. A fitted label's text is
// shrunk (or broken into two lines) until it fits, never below the fitting floor. A
// self-sizing label grows from its aligned edge to its text's width.
struct LabelDef {
    QString name;
    QRectF rect;
    TextStyle style;
    QString text;
    bool fit = false;
    bool autoSize = false;
    bool visible = true; // a probe label measures, it is never printed
};

// A cell table: column and row edges, left to right and top to bottom. Cell (column, row),
// counted from 1, has its centre halfway between its edges, so a mark lands in the cell drawn.
struct GridDef {
    QString name;
    QList<double> columns;
    QList<double> rows;
    bool drawn = true;
    double penWidth = 1;
    // The centre of a cell; false when the cell is outside the grid.
    bool CellCentre(int column, int row, QPointF* centre) const;
};

enum class MarkShape { Circle, Rectangle };

// A ring (or box) a filler puts on one cell of a grid.
struct MarkDef {
    QString name;
    QString grid;
    MarkShape shape = MarkShape::Circle;
    QSizeF size{30, 30}; // the circle's diameter or the box's size
    double penWidth = 2;
    QColor colour = Qt::black;
};

// A named box for a picture a filler gives (the map), drawn at its top-left corner, cut at
// the box's edges, never scaled.
struct PictureDef {
    QString name;
    QRectF rect;
};

// What the background draws: a rule, a frame, a shaded box or a caption.
struct BackgroundItem {
    enum Kind { Rule, Frame, Shade, Caption };
    Kind kind = Rule;
    QLineF line;
    QRectF rect;
    double penWidth = 1;
    QColor colour = Qt::black;
    QString text;
    TextStyle style;
};

struct PageDef {
    QString name;
    Paper paper = Paper::A4Portrait;
    QList<BackgroundItem> background;
    QList<GridDef> grids;
    QList<LabelDef> labels;
    QList<MarkDef> marks;
    QList<PictureDef> pictures;

    // Look-ups by name ignore case, as the system's names do; null when there is none.
    const LabelDef* Label(const QString& name) const;
    LabelDef* Label(const QString& name);
    const GridDef* Grid(const QString& name) const;
    const MarkDef* Mark(const QString& name) const;
    const PictureDef* Picture(const QString& name) const;
};

// Names compare without regard to case.
bool SameName(const QString& a, const QString& b);
