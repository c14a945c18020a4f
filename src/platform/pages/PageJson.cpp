/*
 * Parses a page definition from JSON into a PageDef. A Reader holds one page object with its named
 * band offsets and its default label and caption styles. Read walks the sections in a fixed order:
 * includes, background, tables, grids, labels, name checks, marks and pictures. Any fault throws
 * Bad with a Greek reason, which ReadObject catches once and wraps with the page's name. An
 * include recurses through a new Reader one level deeper, reading the file from disk relative to
 * the including page's folder.
 */
#include "PageJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <array>
#include <stdexcept>

#include "platform/base/FileSafety.h"
#include "platform/pages/PageFiles.h"
#include "platform/pages/PageTable.h"

using namespace Qt::StringLiterals;

namespace {

// A fault in the file, in Greek; caught once, at the top.
struct Bad : std::runtime_error {
    // The Greek reason crosses std::runtime_error as UTF-8 and is turned back by
    // QString::fromStdString in ReadObject.
    explicit Bad(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// The top page reads at depth 0, so at most four nested levels of includes are read. A cycle of
// includes ends in a fault rather than endless recursion.
constexpr int kMaxIncludeDepth = 4;

// How far a cell's text keeps from the cell's left, top, right and bottom edges.
const QMarginsF kCellPadding(4, 4, 4, 2);

// A count of 0 accepts an array of any length; a non-array is then reported as wanting 2 numbers.
QList<double> Numbers(const QJsonValue& v, qsizetype count, const QString& what) {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || (count > 0 && a.size() != count))
        throw Bad(u"«%1» θέλει %2 αριθμούς"_s.arg(what).arg(count > 0 ? count : 2));
    QList<double> out;
    for (const QJsonValue& n : a) {
        // Elements must be JSON numbers, so a string such as "4" is refused rather than read as 0.
        if (!n.isDouble())
            throw Bad(u"«%1» θέλει αριθμούς"_s.arg(what));
        out << n.toDouble();
    }
    return out;
}

QRectF Rect(const QJsonValue& v, const QString& what) {
    const QList<double> n = Numbers(v, 4, what);
    return {n[0], n[1], n[2], n[3]};
}

// The grey of a shade that names no colour.
const QColor kShadeGrey(0xE6, 0xE6, 0xE6);

class Reader {
public:
    // folder: where the page came from, which an include's relative path starts from.
    Reader(const QJsonObject& page, const QString& folder, int depth)
        : page_(page), folder_(folder), depth_(depth) {
        // Band offsets are read before anything that may be placed in a band. Their keys are
        // case-folded so a band name matches in any case.
        const QJsonObject bands = page["bands"_L1].toObject();
        for (auto it = bands.begin(); it != bands.end(); ++it) {
            const QList<double> at = Numbers(it.value(), 2, it.key());
            bands_.insert(it.key().toCaseFolded(), QPointF(at[0], at[1]));
        }
        defaultBand_ = page["band"_L1].toString();
        labelStyle_ = Style(page["labelStyle"_L1].toObject(), TextStyle{});
        captionStyle_ = Style(page["captionStyle"_L1].toObject(), TextStyle{});
    }

    // The order matters. Every label must be read before the duplicate check and before the
    // background's "with" lookup, and grids before marks, which must name an existing grid.
    // Included items come before the page's own.
    PageDef Read() {
        PageDef def;
        def.name = page_["name"_L1].toString();
        def.paper = ReadPaper(page_["paper"_L1].toString(u"A4"_s));
        if (page_.contains("labelFont"_L1)) {
            if (page_["labelFont"_L1].toString() != "parameters"_L1)
                throw Bad(u"η γραμματοσειρά ετικετών παίρνει μόνο «parameters»"_s);
            def.labelFontFromParameters = true;
        }
        for (const QJsonValue& v : page_["include"_L1].toArray())
            Include(v.toObject(), def);
        for (const QJsonValue& v : page_["background"_L1].toArray())
            def.background << Background(v.toObject());
        for (const QJsonValue& v : page_["tables"_L1].toArray())
            Table(v.toObject(), def);
        for (const QJsonValue& v : page_["grids"_L1].toArray())
            def.grids << Grid(v.toObject());
        for (const QJsonValue& v : page_["labels"_L1].toArray())
            def.labels << Label(v.toObject());
        // Names are compared case-folded, so "Name" and "name" clash; labels brought in by an
        // include take part too.
        QSet<QString> names;
        for (const LabelDef& label : def.labels) {
            const QString key = label.name.toCaseFolded();
            if (names.contains(key))
                throw Bad(u"η ετικέτα %1 υπάρχει δύο φορές"_s.arg(label.name));
            names.insert(key);
        }
        for (const BackgroundItem& item : def.background) {
            if (!item.with.isEmpty() && !def.Label(item.with))
                throw Bad(u"στοιχείο φόντου με την ετικέτα %1 που δεν υπάρχει"_s.arg(item.with));
        }
        for (const QJsonValue& v : page_["marks"_L1].toArray()) {
            MarkDef mark = Mark(v.toObject());
            if (!def.Grid(mark.grid))
                throw Bad(
                    u"το σημάδι %1 δείχνει πίνακα %2 που δεν υπάρχει"_s.arg(mark.name, mark.grid));
            def.marks << mark;
        }
        for (const QJsonValue& v : page_["pictures"_L1].toArray()) {
            const QJsonObject o = v.toObject();
            def.pictures << PictureDef{Name(o), Place(o, Rect(o["rect"_L1], Name(o)))};
        }
        return def;
    }

private:
    QJsonObject page_;
    QString folder_;
    int depth_;
    QHash<QString, QPointF> bands_;
    QString defaultBand_;
    TextStyle labelStyle_;
    TextStyle captionStyle_;

    // Case and runs of spaces are ignored, so "A4  Landscape" reads as A4Landscape; plain "a3"
    // means A3 landscape.
    static Paper ReadPaper(const QString& text) {
        const QString p = text.toCaseFolded().simplified();
        if (p == "a4"_L1 || p == "a4 portrait"_L1)
            return Paper::A4Portrait;
        if (p == "a4 landscape"_L1)
            return Paper::A4Landscape;
        if (p == "a3"_L1 || p == "a3 landscape"_L1)
            return Paper::A3Landscape;
        throw Bad(u"άγνωστο χαρτί «%1»"_s.arg(text));
    }

    static QString Name(const QJsonObject& o) {
        const QString name = o["name"_L1].toString();
        if (name.isEmpty())
            throw Bad(u"στοιχείο χωρίς όνομα"_s);
        return name;
    }

    // An item's own "band" overrides the page's default "band". An empty name means no shift, and
    // an unknown name is a fault. Example: with bands {"b": [0, 200]}, a rect [10, 5, 50, 12] in
    // band b lands at y 205.
    QPointF Offset(const QJsonObject& o) const {
        const QString band = o.contains("band"_L1) ? o["band"_L1].toString() : defaultBand_;
        if (band.isEmpty())
            return {};
        const auto it = bands_.find(band.toCaseFolded());
        if (it == bands_.end())
            throw Bad(u"η ζώνη %1 δεν υπάρχει"_s.arg(band));
        return *it;
    }

    QRectF Place(const QJsonObject& o, const QRectF& r) const { return r.translated(Offset(o)); }

    // Layers one JSON object over a base style: each key present replaces the base's value, and
    // absent keys keep it. "pixels" converts at 72/96, so 16 pixels become 12 points, and it wins
    // over "size" because it is read later. The size check runs on the result, so an object
    // without a size passes when its base has a positive one.
    static TextStyle Style(const QJsonObject& o, TextStyle s) {
        if (o.contains("font"_L1))
            s.family = o["font"_L1].toString();
        if (o.contains("size"_L1))
            s.pointSize = o["size"_L1].toDouble();
        if (o.contains("pixels"_L1))
            s.pointSize = o["pixels"_L1].toDouble() * 72.0 / 96.0;
        s.bold = o["bold"_L1].toBool(s.bold);
        s.italic = o["italic"_L1].toBool(s.italic);
        s.underline = o["underline"_L1].toBool(s.underline);
        if (o.contains("colour"_L1)) {
            s.colour = QColor::fromString(o["colour"_L1].toString());
            if (!s.colour.isValid())
                throw Bad(u"άγνωστο χρώμα «%1»"_s.arg(o["colour"_L1].toString()));
        }
        if (o.contains("background"_L1)) {
            s.background = QColor::fromString(o["background"_L1].toString());
            if (!s.background.isValid())
                throw Bad(u"άγνωστο χρώμα «%1»"_s.arg(o["background"_L1].toString()));
        }
        if (o.contains("align"_L1)) {
            const QString a = o["align"_L1].toString();
            if (a == "left"_L1)
                s.align = Qt::AlignLeft;
            else if (a == "center"_L1)
                s.align = Qt::AlignHCenter;
            else if (a == "right"_L1)
                s.align = Qt::AlignRight;
            else
                throw Bad(u"άγνωστη στοίχιση «%1»"_s.arg(a));
        }
        s.wrap = o["wrap"_L1].toBool(s.wrap);
        s.rotation = o["rotation"_L1].toInt(s.rotation);
        if (s.rotation % 90 != 0)
            throw Bad(u"στροφή μόνο κατά 90 μοίρες"_s);
        if (s.pointSize <= 0)
            throw Bad(u"μέγεθος γραμμάτων μη θετικό"_s);
        return s;
    }

    BackgroundItem Background(const QJsonObject& o) const {
        BackgroundItem item;
        // The first of rule, frame, shade or caption present, in that order, decides the kind. A
        // rule's line gets the band offset just as the rects do.
        item.penWidth = o["width"_L1].toDouble(1);
        if (o.contains("colour"_L1))
            item.colour = QColor::fromString(o["colour"_L1].toString());
        if (o.contains("rule"_L1)) {
            const QList<double> n = Numbers(o["rule"_L1], 4, u"rule"_s);
            item.kind = BackgroundItem::Rule;
            item.line = QLineF(n[0], n[1], n[2], n[3]).translated(Offset(o));
        } else if (o.contains("frame"_L1)) {
            item.kind = BackgroundItem::Frame;
            item.rect = Place(o, Rect(o["frame"_L1], u"frame"_s));
        } else if (o.contains("shade"_L1)) {
            item.kind = BackgroundItem::Shade;
            item.rect = Place(o, Rect(o["shade"_L1], u"shade"_s));
            // Only a shade without a colour gets the grey; the other kinds keep BackgroundItem's
            // default colour.
            if (!o.contains("colour"_L1))
                item.colour = kShadeGrey;
        } else if (o.contains("caption"_L1)) {
            item.kind = BackgroundItem::Caption;
            item.text = o["caption"_L1].toString();
            item.rect = Place(o, Rect(o["rect"_L1], item.text));
            item.style = Style(o, captionStyle_);
        } else {
            throw Bad(u"άγνωστο στοιχείο φόντου"_s);
        }
        item.with = o["with"_L1].toString();
        return item;
    }

    // A shade: true for the usual grey, or a colour; none when absent or false.
    static QColor ShadeOf(const QJsonValue& v) {
        if (v.isBool())
            return v.toBool() ? kShadeGrey : QColor();
        if (v.isUndefined() || v.isNull())
            return {};
        const QColor colour = QColor::fromString(v.toString());
        if (!colour.isValid())
            throw Bad(u"άγνωστο χρώμα «%1»"_s.arg(v.toString()));
        return colour;
    }

    // A single number pads all four sides alike; an array gives left, top, right and bottom, in
    // QMarginsF's order.
    static QMarginsF Padding(const QJsonValue& v, const QMarginsF& otherwise) {
        if (v.isUndefined())
            return otherwise;
        if (v.isDouble())
            return {v.toDouble(), v.toDouble(), v.toDouble(), v.toDouble()};
        const QList<double> n = Numbers(v, 4, u"padding"_s);
        return {n[0], n[1], n[2], n[3]};
    }

    // The table's rows of cells, each cell taking its style and padding from the page's
    // defaults, then the table, its first column, its row and itself, each over the one before.
    void Table(const QJsonObject& o, PageDef& def) const {
        // Column edges are built cumulatively from the origin. For example, origin x 20 with
        // widths 100 and 50 gives edges 20, 120 and 170. ruled gets one flag per column for its
        // left edge, then a final true for the right edge, so it matches the edge count.
        PageTable table;
        table.name = Name(o);
        const QList<double> at = Numbers(o["origin"_L1], 2, table.name);
        const QPointF origin = QPointF(at[0], at[1]) + Offset(o);
        table.penWidth = o["width"_L1].toDouble(1);
        const auto bad = [&](const QString& why) {
            return Bad(u"ο πίνακας %1: %2"_s.arg(table.name, why));
        };

        QList<QJsonObject> columns;
        table.columns << origin.x();
        for (const QJsonValue& v : o["columns"_L1].toArray()) {
            // A bare number is a column of that width; an object may also carry style and padding
            // for the cells that start in it.
            const QJsonObject column = v.isObject() ? v.toObject() : QJsonObject{{u"width"_s, v}};
            if (!column["width"_L1].isDouble())
                throw bad(u"στήλη χωρίς πλάτος"_s);
            table.columns << table.columns.last() + column["width"_L1].toDouble();
            table.ruled << column["rule"_L1].toBool(true); // the column's left edge
            columns << column;
        }
        table.ruled << true;

        const double height = o["height"_L1].toDouble(0);
        table.rows << origin.y();
        for (const QJsonValue& v : o["rows"_L1].toArray()) {
            // A bare array is a row of cells. column counts from 1 and advances by each cell's
            // span, so after a cell spanning 2 in column 1 the next cell is column 3.
            const QJsonObject row = v.isArray() ? QJsonObject{{u"cells"_s, v}} : v.toObject();
            table.rows << table.rows.last() + row["height"_L1].toDouble(height);
            table.shades << ShadeOf(row["shade"_L1]);
            QList<PageCell> cells;
            int column = 1;
            for (const QJsonValue& c : row["cells"_L1].toArray()) {
                // A string cell is a caption, and a null cell is an empty one that still takes a
                // column. The row number in the message counts from 1, since this row's edge has
                // already been added.
                const QJsonObject cell =
                    c.isString() ? QJsonObject{{u"caption"_s, c}} : c.toObject();
                if (!c.isString() && !c.isObject() && !c.isNull())
                    throw bad(u"άγνωστο κελί στη γραμμή %1"_s.arg(table.rows.size() - 1));
                // A cell starting beyond the declared columns gets an empty object from value(),
                // so it has no column layer.
                cells << Cell({o, columns.value(column - 1), row, cell}, column, table.name);
                column += cells.last().span;
            }
            table.cells << cells;
        }
        if (o.contains("grid"_L1)) {
            const QJsonObject grid = o["grid"_L1].toObject();
            table.grid = Name(grid);
            const QList<double> from = Numbers(grid["from"_L1], 2, table.grid);
            table.gridFrom = QPoint(int(from[0]), int(from[1]));
        }
        // The whole table is checked before it is added, so a faulty table adds nothing to the
        // page.
        if (const QString fault = PageTableFault(table); !fault.isEmpty())
            throw Bad(fault);
        AddPageTable(std::move(table), def);
    }

    // layers: the table, the cell's first column, its row and the cell itself.
    PageCell Cell(const std::array<QJsonObject, 4>& layers, int column,
                  const QString& table) const {
        // The cell object alone decides its kind. "label" makes a label cell, else a non-empty
        // "caption" makes a caption, else the cell keeps PageCell's default kind. The base style
        // follows that kind, and the layers then apply from table to cell, so a cell's own "bold"
        // beats its row's.
        const QJsonObject& o = layers.back();
        PageCell cell;
        cell.column = column;
        cell.span = o["span"_L1].toInt(1);
        if (o.contains("label"_L1)) {
            if (o.contains("caption"_L1))
                throw Bad(u"ο πίνακας %1 έχει κελί με λεζάντα και ετικέτα μαζί"_s.arg(table));
            cell.kind = PageCell::Label;
            // Passing the label through Name refuses an empty label name with the same message as
            // any unnamed item.
            cell.name = Name(QJsonObject{{u"name"_s, o["label"_L1]}});
            cell.text = o["text"_L1].toString();
            cell.fit = o["fit"_L1].toBool(false);
        } else if (!o["caption"_L1].toString().isEmpty()) {
            cell.kind = PageCell::Caption;
            cell.text = o["caption"_L1].toString();
        }
        cell.style = cell.kind == PageCell::Label ? labelStyle_ : captionStyle_;
        cell.padding = kCellPadding;
        for (const QJsonObject& layer : layers) {
            cell.style = Style(layer, cell.style);
            cell.padding = Padding(layer["padding"_L1], cell.padding);
        }
        cell.shade = ShadeOf(o["shade"_L1]);
        return cell;
    }

    // Grid lines are absolute positions, not widths, shifted by the band offset; at least two of
    // each are needed to bound a cell.
    GridDef Grid(const QJsonObject& o) const {
        GridDef g;
        g.name = Name(o);
        const QPointF at = Offset(o);
        for (double x : Numbers(o["columns"_L1], 0, g.name))
            g.columns << x + at.x();
        for (double y : Numbers(o["rows"_L1], 0, g.name))
            g.rows << y + at.y();
        if (g.columns.size() < 2 || g.rows.size() < 2)
            throw Bad(u"ο πίνακας %1 θέλει δύο όρια τουλάχιστον"_s.arg(g.name));
        g.drawn = o["drawn"_L1].toBool(true);
        g.penWidth = o["width"_L1].toDouble(1);
        return g;
    }

    LabelDef Label(const QJsonObject& o) const {
        LabelDef l;
        l.name = Name(o);
        l.rect = Place(o, Rect(o["rect"_L1], l.name));
        l.style = Style(o, labelStyle_);
        l.text = o["text"_L1].toString();
        l.fit = o["fit"_L1].toBool(false);
        l.autoSize = o["autoSize"_L1].toBool(false);
        l.visible = o["visible"_L1].toBool(true);
        return l;
    }

    static MarkDef Mark(const QJsonObject& o) {
        MarkDef m;
        m.name = Name(o);
        m.grid = o["grid"_L1].toString();
        const QString shape = o["shape"_L1].toString(u"circle"_s);
        if (shape == "circle"_L1)
            m.shape = MarkShape::Circle;
        else if (shape == "rectangle"_L1)
            m.shape = MarkShape::Rectangle;
        else
            throw Bad(u"άγνωστο σχήμα «%1»"_s.arg(shape));
        // "radius" gives a square twice as wide; a "size" given too replaces it, being read later.
        if (o.contains("radius"_L1))
            m.size = QSizeF(2 * o["radius"_L1].toDouble(), 2 * o["radius"_L1].toDouble());
        if (o.contains("size"_L1)) {
            const QList<double> n = Numbers(o["size"_L1], 2, m.name);
            m.size = QSizeF(n[0], n[1]);
        }
        m.penWidth = o["width"_L1].toDouble(2);
        return m;
    }

    // The included file is read straight from disk, not through the resource cache, with its path
    // relative to this page's folder. Its background and grids are always taken, shifted by
    // "offset", but its labels only when "labels" is true. Its marks and pictures are left out.
    void Include(const QJsonObject& o, PageDef& def) const {
        if (depth_ >= kMaxIncludeDepth)
            throw Bad(u"πάρα πολλές σελίδες μέσα σε σελίδες"_s);
        const QString path = QDir(folder_).filePath(o["page"_L1].toString());
        QPointF offset;
        if (o.contains("offset"_L1)) {
            const QList<double> n = Numbers(o["offset"_L1], 2, u"offset"_s);
            offset = QPointF(n[0], n[1]);
        }
        const FileBytes file = ReadRegularFile(path);
        if (!file.Read())
            throw Bad(u"η σελίδα %1 δεν βρέθηκε"_s.arg(path));
        const QJsonDocument doc = QJsonDocument::fromJson(file.bytes);
        if (!doc.isObject())
            throw Bad(u"η σελίδα %1 δεν είναι JSON"_s.arg(path));
        // The inner Reader uses the included file's own bands and styles; this page's bands and
        // defaults do not reach it.
        const PageDef inner = Reader(doc.object(), QFileInfo(path).path(), depth_ + 1).Read();
        for (BackgroundItem item : inner.background) {
            item.line.translate(offset);
            item.rect.translate(offset);
            def.background << item;
        }
        for (GridDef g : inner.grids) {
            for (double& x : g.columns)
                x += offset.x();
            for (double& y : g.rows)
                y += offset.y();
            def.grids << g;
        }
        if (o["labels"_L1].toBool(false)) {
            for (LabelDef label : inner.labels) {
                label.rect.translate(offset);
                def.labels << label;
            }
        }
    }
};

} // namespace

namespace {

// The page is named in the message by its own name, else by where it came from.
std::optional<PageDef> ReadObject(const QJsonObject& page, const QString& folder,
                                  const QString& origin, QString* error) {
    // Only Bad is caught here; the message names the page, else falls back to origin.
    try {
        return Reader(page, folder, 0).Read();
    } catch (const Bad& bad) {
        const QString name = page["name"_L1].toString();
        if (error)
            *error = u"Η σελίδα %1 δεν διαβάζεται: %2."_s.arg(name.isEmpty() ? origin : name,
                                                              QString::fromStdString(bad.what()));
        return std::nullopt;
    }
}

// A syntax fault gives no object to take a name from, so only the origin is named.
std::optional<PageDef> Parse(const QByteArray& json, const QString& origin, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = u"Η σελίδα %1 δεν διαβάζεται: %2."_s.arg(origin, parseError.errorString());
        return std::nullopt;
    }
    return ReadObject(doc.object(), origin.isEmpty() ? QString() : QFileInfo(origin).path(), origin,
                      error);
}

} // namespace

std::optional<PageDef> ParsePageObject(const QJsonObject& page, const QString& folder,
                                       QString* error) {
    return ReadObject(page, folder, folder, error);
}

std::optional<PageDef> ParsePage(const QByteArray& json, QString* error) {
    return Parse(json, QString(), error);
}

std::optional<PageDef> LoadPage(const QString& path, QString* error) {
    // Parse gets the path as origin, so includes resolve from the file's directory.
    return LoadPageFile<PageDef>(path, error, Parse);
}
