#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "platform/pages/PageDef.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageFill.h"

namespace test {

// A page read from its file; fails the test when it cannot be read.
PageDef LoadedPage(const QString& path);
// The page laid out with a fill; fails the test on any fault of the layout.
DrawnPage LaidPage(const QString& path, const PageFill& fill);

// One label's expected text on page `page` (from 1) of a family.
struct LabelText {
    int page;
    const char* label;
    QString text;
};
// Each case's label holds its text in the fill of its page (fills[page - 1]).
void ExpectLabelTexts(std::span<const PageFill> fills, std::span<const LabelText> cases);

// Every label of the page has a text in the fill and every text of the fill is a label's: no
// designed text ever prints.
void ExpectEveryLabelFilled(const PageDef& page, const PageFill& fill);

// The drawn text of an unturned label, measured in its font as the page paints it (one line, or
// wrapped in its box), lies inside the box.
void ExpectTextInside(const DrawnText& drawn, const QRectF& box);

// A value as the painter sets it on its one line (unturned, or in its turned frame): across, its
// line's advances from where its alignment puts it; down, the font's height (N points are
// N * 96 / 72 units) from the line's top.
QRectF ValueInk(const DrawnText& drawn);

// The value lies whole inside the box (for a turned value, the box in its own frame): on one
// line, its advances between the box's sides and its font's height between the top and the
// bottom.
void ExpectValueWhole(const DrawnText& drawn, const QRectF& box);

// The texts of a file's pages, read back: page n holds marks[n - 1] and no other page's mark,
// so the pages stand in the marks' order.
void ExpectPagesInOrder(const QStringList& pages, const QStringList& marks);

} // namespace test
