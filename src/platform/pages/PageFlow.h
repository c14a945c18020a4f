#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "platform/pages/PageDef.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageFill.h"

// A list that flows over as many pages as it needs (a statement of rows). Its page header band
// repeats at the top of every page; the rows follow, each in the band it names and as high as
// that band; the summary band closes the list after its last row. A row that no longer fits
// starts a new page, and a row joined to the row before moves with it as long as the run of
// joined rows fits on one page (a longer run is split where the page ends). A summary that
// prints no text (only rules and shades) is left out where it would start a page alone.

// A band: its height and what it draws, positioned inside the band (0, 0 is its top-left).
struct FlowBand {
    QString name;
    double height = 0;
    PageDef content;
};

struct FlowDef {
    QString name;
    Paper paper = Paper::A4Portrait;
    QRectF area; // where the bands go, in page units
    std::optional<FlowBand> pageHeader;
    std::optional<FlowBand> summary;
    QList<FlowBand> details;

    // By name, ignoring case; null when there is none.
    const FlowBand* Detail(const QString& name) const;
};

// One row of the list: the detail band it prints in, and its labels' texts.
struct FlowRow {
    QString band;
    PageFill fill;
    bool joined = false; // keeps to the page of the row before while the run fits one page
};

// Reads a flowing list from JSON, in page units:
//
//   {"name": "qrList", "paper": "A4", "area": [x, y, w, h],
//    "labelStyle": {…}, "captionStyle": {…},     the defaults of every band
//    "pageHeader": {"name": "PageHeaderBand1", "height": 95, …a page's items},
//    "details": [{"name": "DetailBand1", "height": 18, …}, …],
//    "summary": {"name": "SummaryBand", "height": 56, …}}
//
// A band holds what a page holds (background, tables, grids, labels, marks, includes; see
// PageJson.h), placed inside the band. Empty, with a Greek message naming the list and the fault
// in *error: bad JSON, a band without a name or a height, no detail band, a band that cannot be
// read, or bands that leave no room for a row on a page.
std::optional<FlowDef> ParseFlow(const QByteArray& json, QString* error = nullptr);
std::optional<FlowDef> LoadFlow(const QString& path, QString* error = nullptr);

// The fill of the page header on page `page` of `pages` (counted from 1).
using FlowHeaderFill = std::function<PageFill(int page, int pages)>;

// Lays the list out page by page. A row naming a band the list lacks prints nothing and is
// listed among its page's faults.
QList<DrawnPage> LayoutFlow(const FlowDef& def, const QList<FlowRow>& rows,
                            const FlowHeaderFill& header = {}, const PageFill& summary = {});
