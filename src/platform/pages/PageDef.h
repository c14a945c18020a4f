#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// One official page as data: the paper, the background we draw (the official form's frames,
// rules, line codes and captions), the named labels a filler writes into, the grids whose
// cells the marks ring, the tables (rows of cells holding captions and labels) and the named
// pictures. Every position is in page units, pixels at 96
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
    bool underline = false;
    QColor colour = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    bool wrap = false;
    // Wrapped, a run of letters wider than its line breaks at the line's end as well; only the
    // layout sets it, for a text that no size fits otherwise.
    bool breakRuns = false;
    int rotation = 0;  // degrees, counter-clockwise: 0, 90, 180 or 270
    QColor background; // filled behind the box, text or none; invalid: transparent
};

// A named box for a text. Unfilled, it prints its designed text. A fitted label's text is
// shrunk (or broken into two lines) until it fits, never below the fitting floor. A
// self-sizing label grows from its aligned edge to its text's width, up to the text beside it.
// Any label's text too wide for its box is shrunk until it is whole, never cut; a wrapping one
// that even its smallest size leaves wider than its line breaks its runs at the line's end.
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
    // The label it belongs to: drawn only while that label prints a text (an owner's captions
    // and rule); empty: always drawn.
    QString with;
};

// One cell of a table: a caption (fixed printed text), a named label (a filler's text) or
// nothing, over one or more columns. Its text sits inside it, inset by the padding.
struct PageCell {
    enum Kind { Empty, Caption, Label };
    Kind kind = Empty;
    QString text;   // the caption, or the label's designed text
    QString name;   // the label's name
    int column = 1; // the first column it covers, counted from 1
    int span = 1;
    TextStyle style;
    QMarginsF padding;
    bool fit = false;
    QColor shade; // invalid: not shaded
    QRectF rect;  // the cell's frame
};

// The rows of an official form's table. The page holds the table as read, for the tests and
// the fillers to find a cell; what it draws is already among the page's background, labels
// and grids (PageTable.h).
struct PageTable {
    QString name;
    QList<double> columns; // edges, left to right: a table of n columns has n + 1
    QList<double> rows;    // edges, top to bottom
    // Per column edge, whether its rule is drawn (the outer edges always are).
    QList<bool> ruled;
    QList<QList<PageCell>> cells; // by row, left to right
    QList<QColor> shades;         // by row; invalid: not shaded
    double penWidth = 1;
    // The grid over the table's cells from gridFrom (column, row, counted from 1) to its last
    // cell; the grid draws those cells' lines itself.
    QString grid;
    QPoint gridFrom;

    // The cell covering column and row, counted from 1; null outside the table.
    const PageCell* Cell(int column, int row) const;
};

// The font a page's labels take from the program's parameters: a family (empty keeps each
// label's designed one) and a colour.
struct LabelFont {
    QString family;
    QColor colour = Qt::black;
};

struct PageDef {
    QString name;
    Paper paper = Paper::A4Portrait;
    QList<BackgroundItem> background;
    QList<GridDef> grids;
    QList<LabelDef> labels;
    QList<MarkDef> marks;
    QList<PictureDef> pictures;
    QList<PageTable> tables;
    // The page prints its labels in the parameters' font: the print route then sets labelFont.
    bool labelFontFromParameters = false;
    // When set, every label is laid out in this font and colour instead of its designed ones.
    std::optional<LabelFont> labelFont;

    // Look-ups by name ignore case, as the system's names do; null when there is none.
    const LabelDef* Label(const QString& name) const;
    LabelDef* Label(const QString& name);
    const GridDef* Grid(const QString& name) const;
    const MarkDef* Mark(const QString& name) const;
    const PictureDef* Picture(const QString& name) const;
    const PageTable* Table(const QString& name) const;
};

// Names compare without regard to case.
bool SameName(const QString& a, const QString& b);
