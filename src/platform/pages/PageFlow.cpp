/*
 * Reads a flowing list from JSON and lays its rows out over pages. The list object is read as a
 * page only for its paper, and each band as a page of its own. Faults travel as FlowFault to one
 * catch that builds the Greek message. Layout runs in two passes. The first gives every row and
 * the summary a page and a top, so the page count is known. The second lays each band out with
 * LayoutPage and moves it into place, with the header first on every page.
 */
#include "PageFlow.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/pages/PageFiles.h"
#include "platform/pages/PageJson.h"

using namespace Qt::StringLiterals;

namespace {

struct FlowFault {
    QString why;
};

// The band object is taken by value so the list's default styles can be added to it. A style the
// band sets itself is kept.
FlowBand Band(const QJsonObject& top, QJsonObject band, const QString& folder) {
    FlowBand out;
    out.name = band["name"_L1].toString();
    if (out.name.isEmpty())
        throw FlowFault{u"ζώνη χωρίς όνομα"_s};
    // A missing or non-numeric height reads as 0 and is refused; the negated test also refuses
    // NaN.
    out.height = band["height"_L1].toDouble(0);
    if (!(out.height > 0))
        throw FlowFault{u"η ζώνη %1 δεν έχει ύψος"_s.arg(out.name)};
    for (const QLatin1StringView key : {"labelStyle"_L1, "captionStyle"_L1}) {
        if (!band.contains(key) && top.contains(key))
            band.insert(key, top[key]);
    }
    // The band is parsed under the name "list / band" so a fault names both; the parsed content
    // then takes back the bare band name.
    band.insert(u"name"_s, top["name"_L1].toString() + u" / "_s + out.name);
    QString error;
    std::optional<PageDef> content = ParsePageObject(band, folder, &error);
    if (!content)
        throw FlowFault{error};
    out.content = std::move(*content);
    out.content.name = out.name;
    return out;
}

FlowDef Read(const QJsonObject& o, const QString& folder) {
    FlowDef def;
    def.name = o["name"_L1].toString();
    // The list's own object is read as a page for its paper.
    QString error;
    const std::optional<PageDef> page = ParsePageObject(o, folder, &error);
    if (!page)
        throw FlowFault{error};
    def.paper = page->paper;
    const QJsonArray area = o["area"_L1].toArray();
    if (area.size() != 4)
        throw FlowFault{u"«area» θέλει 4 αριθμούς"_s};
    def.area =
        QRectF(area[0].toDouble(), area[1].toDouble(), area[2].toDouble(), area[3].toDouble());
    if (o.contains("pageHeader"_L1))
        def.pageHeader = Band(o, o["pageHeader"_L1].toObject(), folder);
    if (o.contains("summary"_L1))
        def.summary = Band(o, o["summary"_L1].toObject(), folder);
    for (const QJsonValue& v : o["details"_L1].toArray())
        def.details << Band(o, v.toObject(), folder);
    if (def.details.isEmpty())
        throw FlowFault{u"δεν έχει ζώνη γραμμών"_s};
    // The header plus the tallest detail or summary must fit the area's height. For example, a
    // header of 95 and a tallest band of 56 need an area at least 151 high. This way any single
    // row placed at a page's first row fits.
    const double header = def.pageHeader ? def.pageHeader->height : 0;
    double tallest = def.summary ? def.summary->height : 0;
    for (const FlowBand& band : def.details)
        tallest = qMax(tallest, band.height);
    if (header + tallest > def.area.height())
        throw FlowFault{u"οι ζώνες δεν χωρούν στη σελίδα"_s};
    return def;
}

// Moves a band laid out at the page's corner to its place, and adds it to the page.
void Place(DrawnPage band, const QPointF& at, DrawnPage& page) {
    // The band was laid out with its top-left at 0,0, so every item is shifted by `at`. Its lists
    // are then appended after what the page already holds.
    for (BackgroundItem& shape : band.shapes) {
        shape.line.translate(at);
        shape.rect.translate(at);
    }
    for (DrawnText& caption : band.captions)
        caption.rect.translate(at);
    for (DrawnText& label : band.labels)
        label.rect.translate(at);
    for (DrawnMark& mark : band.marks)
        mark.rect.translate(at);
    for (DrawnPicture& picture : band.pictures)
        picture.rect.translate(at);
    page.shapes << band.shapes;
    page.captions << band.captions;
    page.labels << band.labels;
    page.marks << band.marks;
    page.pictures << band.pictures;
    page.faults << band.faults;
}

// Where each row and the summary go: the page (from 0) and the top of its band.
struct Slot {
    int page = 0;
    double top = 0;
};

// Whether a band laid out with its fill shows any caption or label text.
bool PrintsText(const PageDef& band, const PageFill& fill) {
    // Mirrors layout: a visible label prints the fill's text when one was set, even an empty one,
    // else its designed text.
    for (const BackgroundItem& item : band.background) {
        if (item.kind == BackgroundItem::Caption && !item.text.isEmpty())
            return true;
    }
    for (const LabelDef& label : band.labels) {
        if (label.visible && !fill.FindText(label.name).value_or(label.text).isEmpty())
            return true;
    }
    return false;
}

} // namespace

const FlowBand* FlowDef::Detail(const QString& bandName) const {
    for (const FlowBand& band : details) {
        if (SameName(band.name, bandName))
            return &band;
    }
    return nullptr;
}

namespace {

// The list is named in a message by its own name, else by where it came from.
std::optional<FlowDef> Parse(const QByteArray& json, const QString& origin, QString* error) {
    QJsonParseError parseError;
    // For a document that is not an object, doc.object() is empty, so the catch finds no name and
    // the message falls back to origin.
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    try {
        if (!doc.isObject())
            throw FlowFault{parseError.errorString()};
        return Read(doc.object(), origin.isEmpty() ? QString() : QFileInfo(origin).path());
    } catch (const FlowFault& fault) {
        const QString name = doc.object()["name"_L1].toString();
        if (error)
            *error = u"Ο κατάλογος %1 δεν διαβάζεται: %2"_s.arg(name.isEmpty() ? origin : name,
                                                                fault.why);
        return std::nullopt;
    }
}

} // namespace

std::optional<FlowDef> ParseFlow(const QByteArray& json, QString* error) {
    return Parse(json, QString(), error);
}

std::optional<FlowDef> LoadFlow(const QString& path, QString* error) {
    return LoadPageFile<FlowDef>(path, error, Parse);
}

QList<DrawnPage> LayoutFlow(const FlowDef& def, const QList<FlowRow>& rows,
                            const FlowHeaderFill& header, const PageFill& summary) {
    const double headerHeight = def.pageHeader ? def.pageHeader->height : 0;
    const double first = def.area.top() + headerHeight; // a page's first row starts here
    const double bottom = def.area.bottom();
    // A row naming an unknown band takes no height; it is reported among the page's faults when
    // placed.
    const auto heightOf = [&](const FlowRow& row) {
        const FlowBand* band = def.Detail(row.band);
        return band ? band->height : 0;
    };

    // Paginate first: the header's fill may need the page count.
    QList<Slot> slots;
    Slot at{0, first};
    // Moves to a new page when the band would cross the bottom. It does not move when the cursor
    // already sits at a page's first row, so a band taller than the room is still placed.
    const auto take = [&](double height) {
        if (at.top + height > bottom && at.top > first)
            at = Slot{at.page + 1, first};
        slots << at;
        at.top += height;
    };
    // Groups each row with the joined rows after it. If the whole run would fit on a fresh page
    // but not here, the page breaks before the run. A longer run is left to take, which breaks it
    // row by row. Example: bottom 1000, first 200, cursor at 900, three joined rows of 40: 900+120
    // > 1000 and 120 <= 800, so the run starts the next page at 200.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i + 1;
        double run = heightOf(rows[i]);
        for (; end < rows.size() && rows[end].joined; ++end)
            run += heightOf(rows[end]);
        if (at.top + run > bottom && at.top > first && run <= bottom - first)
            at = Slot{at.page + 1, first};
        for (; i < end; ++i)
            take(heightOf(rows[i]));
    }
    // A summary that prints no text (only its rules and shade) closes the list where it fits,
    // but never takes a page of its own.
    const bool summaryPrints = def.summary && PrintsText(def.summary->content, summary);
    // A summary with text is always placed, and take may push it to a new page. A rule-only
    // summary is placed only where it fits on the current page.
    const bool withSummary =
        def.summary && (summaryPrints || at.top + def.summary->height <= bottom);
    if (withSummary)
        take(def.summary->height);

    // With no rows and no summary this is one page, holding only the header.
    QList<DrawnPage> pages(at.page + 1);
    const double left = def.area.left();
    for (int p = 0; p < pages.size(); ++p) {
        pages[p].name = def.name;
        pages[p].paper = def.paper;
        if (def.pageHeader) {
            // Page numbers count from 1, and the total is known only now that pagination is done.
            // Without a callback the header prints its designed texts.
            const PageFill fill = header ? header(p + 1, int(pages.size())) : PageFill();
            Place(LayoutPage(def.pageHeader->content, fill), {left, def.area.top()}, pages[p]);
        }
    }
    // slots[i] belongs to row i because take ran once per row, in order; the summary's slot, when
    // present, is the last.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        DrawnPage& page = pages[slots[i].page];
        if (const FlowBand* band = def.Detail(rows[i].band))
            Place(LayoutPage(band->content, rows[i].fill), {left, slots[i].top}, page);
        else
            page.faults << u"no band %1"_s.arg(rows[i].band);
    }
    if (withSummary)
        Place(LayoutPage(def.summary->content, summary), {left, slots.last().top},
              pages[slots.last().page]);
    return pages;
}
