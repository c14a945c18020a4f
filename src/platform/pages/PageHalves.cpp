/*
 * Joins two laid-out A4 pages into one A3 landscape sheet. Each half's items are copied into the
 * sheet, and the right half is shifted by half the sheet's width.
 */
#include "PageHalves.h"

namespace {

// Takes `from` by value so each item is moved on the copy; the half passed in stays unchanged.
template <typename Items, typename Move> void AppendMoved(Items& to, Items from, Move move) {
    for (auto& item : from) {
        move(item);
        to << item;
    }
}

void Append(DrawnPage& sheet, const DrawnPage& half, double dx) {
    const QPointF by(dx, 0);
    AppendMoved(sheet.shapes, half.shapes, [&](BackgroundItem& i) {
        i.line.translate(by);
        i.rect.translate(by);
    });
    AppendMoved(sheet.captions, half.captions, [&](DrawnText& t) { t.rect.translate(by); });
    AppendMoved(sheet.pictures, half.pictures, [&](DrawnPicture& p) { p.rect.translate(by); });
    AppendMoved(sheet.marks, half.marks, [&](DrawnMark& m) { m.rect.translate(by); });
    AppendMoved(sheet.labels, half.labels, [&](DrawnText& t) { t.rect.translate(by); });
    sheet.faults << half.faults;
}

} // namespace

DrawnPage JoinHalves(const DrawnPage* left, const DrawnPage* right) {
    DrawnPage sheet;
    sheet.paper = Paper::A3Landscape;
    // The right half starts where the left one ends, the sheet's middle.
    const double half = PaperSize(Paper::A3Landscape).width() / 2;
    QStringList names;
    // The left half goes first in every list and in the name. A null half adds nothing, not even a
    // name part.
    for (const auto& [page, dx] : {std::pair{left, 0.0}, std::pair{right, half}}) {
        if (!page)
            continue;
        names << page->name;
        Append(sheet, *page, dx);
    }
    sheet.name = names.join(u'+');
    return sheet;
}
