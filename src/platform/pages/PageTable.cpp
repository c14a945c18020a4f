/*
 * Checks a table given as edges and cells, then turns it into page items: shades, rules, captions,
 * labels and a grid. PageTableFault must return empty before AddPageTable runs, because
 * AddPageTable indexes edges by cell column and span without checking them. Ruler walks each row
 * edge across and each column edge down. It joins neighbouring drawn segments into one rule and
 * breaks it where a spanning cell, an unruled column or the grid interrupts.
 */
#include "PageTable.h"

using namespace Qt::StringLiterals;

namespace {

// True only for at least two edges, each strictly above the one before; [38, 78, 540] passes,
// while [38, 38] and [38] fail.
bool Grows(const QList<double>& edges) {
    for (qsizetype i = 1; i < edges.size(); ++i) {
        if (!(edges[i] > edges[i - 1]))
            return false;
    }
    return edges.size() >= 2;
}

// Writes the table's rules into out as BackgroundItems, one per unbroken run of segments along an
// edge.
class Ruler {
public:
    Ruler(const PageTable& table, QList<BackgroundItem>& out) : table_(table), out_(out) {}

    void Rule() {
        // These count cells, one fewer than edges; cell c lies between edges c-1 and c, so cells
        // and edges are numbered from 1.
        const int columns = int(table_.columns.size()) - 1;
        const int rows = int(table_.rows.size()) - 1;
        // Across, at every row edge: nothing separates a row from the next but the edge.
        for (int edge = 0; edge <= rows; ++edge) {
            for (int c = 1; c <= columns; ++c) {
                // Row 0 and row rows+1 never count as grid cells, so at the outer edges only the
                // inner side decides. Any edge touching a grid cell is left for the grid to draw.
                const bool drawn = !InGrid(c, edge) && !InGrid(c, edge + 1);
                Extend(drawn, QLineF(table_.columns[c - 1], table_.rows[edge], table_.columns[c],
                                     table_.rows[edge]));
            }
            // Flushing at each edge's end keeps a rule from joining the next edge's first segment.
            Flush();
        }
        // Down, at every column edge, row by row.
        for (int edge = 0; edge <= columns; ++edge) {
            for (int r = 1; r <= rows; ++r) {
                const bool outer = edge == 0 || edge == columns;
                // Outer edges are always split. An inner edge is split only when its column is
                // ruled (an unlisted index counts as ruled) and Cell differs on its two sides.
                const bool split = outer || (table_.ruled.value(edge, true) &&
                                             table_.Cell(edge, r) != table_.Cell(edge + 1, r));
                const bool drawn = split && !InGrid(edge, r) && !InGrid(edge + 1, r);
                Extend(drawn, QLineF(table_.columns[edge], table_.rows[r - 1], table_.columns[edge],
                                     table_.rows[r]));
            }
            Flush();
        }
    }

private:
    const PageTable& table_;
    QList<BackgroundItem>& out_;
    std::optional<QLineF> open_; // the rule being drawn, grown cell by cell

    // Grid cells run from gridFrom to the last column and row; index 0 and an index equal to the
    // edge count fall outside.
    bool InGrid(int column, int row) const {
        return !table_.grid.isEmpty() && column >= table_.gridFrom.x() &&
               row >= table_.gridFrom.y() && column < table_.columns.size() &&
               row < table_.rows.size();
    }

    // Segments arrive in order along one line, so a drawn one only moves the open rule's end. An
    // undrawn one closes the rule, leaving a gap.
    void Extend(bool drawn, const QLineF& segment) {
        if (!drawn) {
            Flush();
        } else if (open_) {
            open_->setP2(segment.p2());
        } else {
            open_ = segment;
        }
    }

    void Flush() {
        if (!open_)
            return;
        BackgroundItem rule;
        rule.kind = BackgroundItem::Rule;
        rule.line = *open_;
        rule.penWidth = table_.penWidth;
        out_ << rule;
        open_.reset();
    }
};

BackgroundItem Shade(const QRectF& rect, const QColor& colour) {
    BackgroundItem shade;
    shade.kind = BackgroundItem::Shade;
    shade.rect = rect;
    shade.colour = colour;
    return shade;
}

} // namespace

// Returns the first fault found, in this order: growing edges, one row of cells per row height,
// cells that start at column 1 and abut with positive spans up to the last column, and a grid
// start inside the cells. With 3 columns, spans 1 and 2 give next 1, 2, 4, which equals columns+1,
// so the row passes.
QString PageTableFault(const PageTable& table) {
    const QString name = u"ο πίνακας %1"_s.arg(table.name);
    if (!Grows(table.columns))
        return name + u" θέλει στήλες με θετικό πλάτος"_s;
    if (!Grows(table.rows))
        return name + u" θέλει γραμμές με θετικό ύψος"_s;
    const int columns = int(table.columns.size()) - 1;
    if (table.cells.size() != table.rows.size() - 1)
        return name + u" έχει %1 γραμμές κελιών για %2 ύψη"_s.arg(table.cells.size())
                          .arg(table.rows.size() - 1);
    for (qsizetype r = 0; r < table.cells.size(); ++r) {
        int next = 1;
        for (const PageCell& cell : table.cells[r]) {
            if (cell.span < 1 || cell.column != next)
                return name + u": η γραμμή %1 έχει κελί χωρίς θέση"_s.arg(r + 1);
            next += cell.span;
        }
        if (next != columns + 1)
            return name + u": η γραμμή %1 καλύπτει %2 στήλες από %3"_s.arg(r + 1).arg(next - 1).arg(
                              columns);
    }
    if (!table.grid.isEmpty() &&
        (table.gridFrom.x() < 1 || table.gridFrom.x() > columns || table.gridFrom.y() < 1 ||
         table.gridFrom.y() > table.cells.size()))
        return name + u": ο πίνακας σημαδιών %1 βγαίνει έξω από τα κελιά"_s.arg(table.grid);
    return {};
}

void AddPageTable(PageTable table, PageDef& page) {
    const double left = table.columns.first();
    const double width = table.columns.last() - left;
    for (qsizetype r = 0; r < table.cells.size(); ++r) {
        const double top = table.rows[r];
        const double height = table.rows[r + 1] - top;
        // The row shade spans the table's full width and is added before the cell shades and the
        // rules.
        if (table.shades.value(r).isValid())
            page.background << Shade(QRectF(left, top, width, height), table.shades[r]);
        for (PageCell& cell : table.cells[r]) {
            const double x = table.columns[cell.column - 1];
            // The frame runs from the cell's left edge to the edge after its span; column 2 with
            // span 2 runs from columns[1] to columns[3].
            cell.rect = QRectF(x, top, table.columns[cell.column - 1 + cell.span] - x, height);
            if (cell.shade.isValid())
                page.background << Shade(cell.rect, cell.shade);
        }
    }
    // Rules are added after all shades.
    Ruler(table, page.background).Rule();
    for (const QList<PageCell>& row : table.cells) {
        for (const PageCell& cell : row) {
            // Captions and labels sit in the frame less the padding; the stored cell keeps the
            // unpadded frame.
            const QRectF inside = cell.rect.marginsRemoved(cell.padding);
            if (cell.kind == PageCell::Caption) {
                BackgroundItem caption;
                caption.kind = BackgroundItem::Caption;
                caption.rect = inside;
                caption.text = cell.text;
                caption.style = cell.style;
                page.background << caption;
            } else if (cell.kind == PageCell::Label) {
                page.labels << LabelDef{cell.name, inside, cell.style, cell.text, cell.fit};
            }
        }
    }
    if (!table.grid.isEmpty()) {
        GridDef grid;
        grid.name = table.grid;
        // The grid keeps the edges from the one before its first cell to the table's last, so
        // gridFrom (2, 3) drops one column edge and two row edges.
        grid.columns = table.columns.mid(table.gridFrom.x() - 1);
        grid.rows = table.rows.mid(table.gridFrom.y() - 1);
        grid.penWidth = table.penWidth;
        page.grids << grid;
    }
    page.tables << std::move(table);
}
