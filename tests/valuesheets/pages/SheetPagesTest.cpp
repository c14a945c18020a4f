/*
 * Tests that each sheet page design matches what its filler writes. The first test loads three
 * designs. It compares each page's visible labels with the expected set (filler labels, the shared
 * header and the band headings), then checks that every label lies on the page and has the
 * expected font, size, boldness and fitting. The second test fills the floors grid's mark and
 * checks the laid-out circle's size, pen and centre against the grid lines.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;

namespace {

// Throws with LoadPage's error text instead of returning an empty design, so a missing or
// unreadable page fails the test with that reason.
PageDef Load(const QString& name) {
    QString error;
    const std::optional<PageDef> def = LoadPage(SheetPagePath(name), &error);
    if (!def)
        throw std::runtime_error(error.toStdString());
    return *def;
}

// The labels each filler writes, as the pages' label tables name them.
QStringList Page1Labels() {
    QStringList names{u"qlCode"_s,  u"qlDOY"_s,       u"qlEtos"_s,       u"qlNomos"_s,
                      u"qlDimos"_s, u"qlsqrAdress"_s, u"qlPerimetros"_s, u"qrAxiesCalcDate"_s};
    // Four numbered blocks of 13 owner fields (qlName1 to qlName4 and so on), so 52 names plus the
    // 8 single labels gives 60 in all.
    for (int n = 1; n <= 4; ++n) {
        for (const char* field :
             {"qlBigName", "qlName", "qlFName", "qlAFM", "qlAdress", "qlZipCity", "qlPhone", "qlAT",
              "qlJob", "qlDOYEisod", "qlPososto", "qlAxia", "qlAxiaMeridioy"})
            names << QString::fromLatin1(field) + QString::number(n);
    }
    return names;
}

// The shared header's labels, on every page.
const QStringList kHeaderLabels{u"qlSheetName"_s, u"qlPageNo"_s};

// Labels named prefix1 to prefixN: the band headings a filler draws from the calculation.
QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << prefix + QString::number(n);
    return names;
}

// Each line from first to last gets ql<line> and, unless listed in withoutYes, ql<line>B. For
// example, 101 to 114 without 101, 106 and 107 gives 14 value labels and 11 B labels, plus qlCode
// and more.
QStringList LineLabels(int first, int last, const QList<int>& withoutYes, const QStringList& more) {
    QStringList names{u"qlCode"_s};
    for (int line = first; line <= last; ++line) {
        names << u"ql%1"_s.arg(line);
        if (!withoutYes.contains(line))
            names << u"ql%1B"_s.arg(line);
    }
    return names + more;
}

// Only visible labels are collected, so a hidden label such as qrTestWidth on page 1 stays out of
// the comparison.
QStringList Names(const PageDef& def) {
    QStringList names;
    for (const LabelDef& label : def.labels) {
        if (label.visible)
            names << label.name;
    }
    return names;
}

} // namespace

TEST(SheetPages, EveryPageCarriesTheLabelsItsFillerWrites) {
    struct Case {
        QString page;
        QStringList labels;
        double pointSize;
        bool bold;
        bool fitted;
        QStringList headings; // ours, drawn from the calculation's bands
    };
    const Case cases[] = {
        {u"FYAA1_1"_s, Page1Labels(), 8, false, true, {}},
        {u"FYAA1_21"_s, LineLabels(101, 114, {101, 106, 107}, {u"qlSE"_s}), 10, true, false,
         Numbered(u"qlSeBand"_s, 4)},
        {u"FYAA1_22"_s, LineLabels(115, 128, {115, 118, 120, 128}, {u"qlPalaiotita"_s}), 10, true,
         false, Numbered(u"qlAgeBand"_s, 6) + Numbered(u"qlSaoBand"_s, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        const PageDef def = Load(c.page);
        EXPECT_EQ(def.paper, Paper::A4Portrait);
        QStringList expected = c.labels + kHeaderLabels + c.headings;
        QStringList actual = Names(def);
        // Both lists are sorted case-insensitively so the order in the design file does not
        // matter; a duplicated name still makes them differ.
        expected.sort(Qt::CaseInsensitive);
        actual.sort(Qt::CaseInsensitive);
        EXPECT_EQ(actual, expected);
        for (const LabelDef& label : def.labels) {
            SCOPED_TRACE(label.name.toStdString());
            // Every label's rectangle must lie inside the 794 by 1123 area, the page size this
            // check uses for the A4 portrait paper asserted above.
            EXPECT_TRUE(QRectF(0, 0, 794, 1123).contains(label.rect));
            // qlCode is checked only for bold; its family, size and fitting are not compared.
            if (label.name == u"qlCode"_s) {
                EXPECT_TRUE(label.style.bold);
                continue;
            }
            if (kHeaderLabels.contains(label.name) || c.headings.contains(label.name)) {
                // The header's and the headings' own small print, never fitted.
                EXPECT_EQ(label.style.family, u"Arial"_s);
                EXPECT_LE(label.style.pointSize, 8);
                EXPECT_FALSE(label.fit);
                continue;
            }
            EXPECT_EQ(label.style.family, u"Arial"_s);
            EXPECT_EQ(label.style.pointSize, c.pointSize);
            EXPECT_EQ(label.style.bold, c.bold);
            // A label is expected to be fitted only on a page marked fitted and only while
            // visible, so hidden labels are never fitted.
            EXPECT_EQ(label.fit, c.fitted && label.visible);
        }
    }
    EXPECT_FALSE(Load(u"FYAA1_1"_s).Label(u"qrTestWidth"_s)->visible) << "the probe never prints";
}

TEST(SheetPages, FloorCircleRingsTheDrawnCellOfPage2) {
    const PageDef def = Load(u"FYAA1_21"_s);
    const GridDef* floors = def.Grid(u"floors"_s);
    ASSERT_TRUE(floors);
    EXPECT_EQ(floors->columns.size(), 9) << "basement to 6th and up";
    EXPECT_EQ(floors->rows.size(), 5) << "four SE bands";
    EXPECT_TRUE(floors->drawn);

    // Floor 3 with SE 2,40: second row, fifth column.
    PageFill fill;
    // Column 5, row 2 counted from 1, so the centre must fall midway between grid lines columns[4]
    // and columns[5], and rows[1] and rows[2], as the last two checks assert.
    fill.SetMark(u"floorCircle"_s, 5, 2);
    const DrawnPage page = LayoutPage(def, fill);
    ASSERT_TRUE(page.faults.isEmpty()) << page.faults.join(u", "_s).toStdString();
    const DrawnMark* mark = page.Mark(u"floorCircle"_s);
    ASSERT_TRUE(mark);
    // The mark's rectangle is the circle's bounding box, so 30 by 30 means a radius of 15.
    EXPECT_EQ(mark->rect.size(), QSizeF(30, 30)) << "radius 15";
    EXPECT_EQ(mark->penWidth, 2);
    EXPECT_DOUBLE_EQ(mark->rect.center().x(), (floors->columns[4] + floors->columns[5]) / 2);
    EXPECT_DOUBLE_EQ(mark->rect.center().y(), (floors->rows[1] + floors->rows[2]) / 2);
}
