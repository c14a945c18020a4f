/*
 * Fills ΦΥΑΑ 1's pages from a FyaaRecord's image and checks the PageFill's texts and marks. Some
 * tests also pass the fill through LayoutPage, onto the page definition loaded from its sheet page
 * path, and check the DrawnPage the printer would receive. SetPerson writes into the nth person's
 * block of the image. Laid fails the test on any fault the layout reports, such as a label missing
 * from the page.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/PageChecks.h"
#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "core/records/SheetPersonLayout.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

// The fillers of ΦΥΑΑ 1's pages: a record image in, the pages' texts and marks out, checked on
// the fill and on the laid-out page the printer would get.

using namespace Qt::StringLiterals;
namespace F1 = FyaaLayout::Fyaa1;

namespace {

PageDef Load(const QString& name) {
    return LoadPage(SheetPagePath(name)).value();
}

void SetPerson(RecordImage& image, int n, TextField field, const QString& text) {
    // Persons are stored one after another, each SheetPerson::Size long, starting at
    // FyaaLayout::Persons. n counts from 1, so person 3 starts at Persons + 2 × Size.
    image.Set(At(FyaaLayout::Persons + SheetPerson::Size * (n - 1), field), text);
}

// Lays the fill out on its page and fails on anything the page lacks.
DrawnPage Laid(const QString& page, const PageFill& fill) {
    DrawnPage drawn = LayoutPage(Load(page), fill);
    EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join(u", "_s).toStdString();
    return drawn;
}

} // namespace

// Kinds 0, 1 and 2 append their suffix in brackets, while kinds 3 and 4 leave only the separating
// space.
TEST(FyaaPage1, SharesCarryTheirKindsSuffix) {
    struct Case {
        QString share;
        qint32 kind;
        QString printed;
    };
    const Case cases[] = {
        {u"100"_s, 0, u"100 (Π.Κ.)"_s},
        {u"50"_s, 1, u"50 (Ψ.Κ.)"_s},
        {u"50"_s, 2, u"50 (Επικαρπία)"_s},
        {u"30"_s, 3, u"30 "_s},
        {u"30"_s, 4, u"30 "_s},
        {u""_s, 2, u""_s}, // no share, not even the suffix
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.share + u' ' + QString::number(c.kind)).toStdString());
        FyaaRecord sheet;
        SetPerson(sheet.image, 3, SheetPerson::Pososto, c.share);
        // Offset 2 × Size is person 3's block, the same person SetPerson(…, 3, …) wrote the share
        // into.
        sheet.image.Set(At(FyaaLayout::Persons + 2 * SheetPerson::Size, SheetPerson::Kyriotita),
                        c.kind);
        EXPECT_EQ(FillFyaaPage1(sheet, 1).Text(u"qlPososto3"_s), c.printed);
    }
}

// Text from a '*' onward is dropped from each road. An empty road still takes its place between
// separators, which gives the double space in the second case.
TEST(FyaaPage1, RoadsJoinWithoutATrailingHyphenAndStopAtTheStar) {
    struct Case {
        QStringList roads; // 1 to 6
        QString printed;
    };
    const Case cases[] = {
        {{u"ΑΘΗΝΑΣ"_s, u"ΠΑΤΡΩΝ"_s}, u"ΑΘΗΝΑΣ - ΠΑΤΡΩΝ"_s},
        {{u"ΟΔΟΣ*ΧΧ"_s, u""_s, u"ΓΩΝΙΑΣ*12"_s}, u"ΟΔΟΣ -  - ΓΩΝΙΑΣ"_s},
        {{u"Α"_s, u"Β"_s, u"Γ"_s, u"Δ"_s, u"Ε"_s, u"ΣΤ"_s}, u"Α - Β - Γ - Δ - Ε - ΣΤ"_s},
        {{}, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        FyaaRecord sheet;
        for (int i = 0; i < c.roads.size(); ++i)
            sheet.image.Set(i == 0 ? FyaaLayout::Odos1 : FyaaLayout::Odos(i + 1), c.roads[i]);
        EXPECT_EQ(FillFyaaPage1(sheet, 1).Text(u"qlPerimetros"_s), c.printed);
    }
}

TEST(FyaaPage1, PlacePersonsAndCodeFromTheRecord) {
    using namespace FyaaLayout;
    FyaaRecord sheet;
    RecordImage& image = sheet.image;
    image.Set(DOY, u"Α' ΑΘΗΝΩΝ"_s);
    image.Set(Etos, u"2018"_s);
    image.Set(LocationPlaceName(2), u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ"_s);
    image.Set(LocationPlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(LocationPlaceName(4), u"ΚΑΤΩ ΔΟΚΙΜΗΣ"_s);
    image.Set(LocationOdos1, u"ΟΔΟΣ*ΧΧ"_s);
    image.Set(Number, u"12"_s);
    SetPerson(image, 2, SheetPerson::BigName, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    SetPerson(image, 2, SheetPerson::TaytNum, u"ΑΒ123456"_s);
    SetPerson(image, 2, SheetPerson::DOYEisod, u"Β' ΠΕΙΡΑΙΑ"_s);
    image.Set(At(Persons + SheetPerson::Size, SheetPerson::AxiaMeridioy), u"42.525,00"_s);

    const PageFill fill = FillFyaaPage1(sheet, 1);
    // Without a description the code prints a single space. With one it becomes the description
    // followed by /page number, as checked after layout below.
    EXPECT_EQ(fill.Text(u"qlCode"_s), u" "_s) << "a sheet without a description";
    EXPECT_EQ(fill.Text(u"qlDOY"_s), u"Α' ΑΘΗΝΩΝ"_s);
    EXPECT_EQ(fill.Text(u"qlEtos"_s), u"2018"_s);
    EXPECT_EQ(fill.Text(u"qlNomos"_s), u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ"_s);
    EXPECT_EQ(fill.Text(u"qlDimos"_s), u"ΔΟΚΙΜΗΣ"_s);
    // Place name 4, two spaces, then the road cut at its '*' and the number.
    EXPECT_EQ(fill.Text(u"qlsqrAdress"_s), u"ΚΑΤΩ ΔΟΚΙΜΗΣ  ΟΔΟΣ 12"_s);
    EXPECT_EQ(fill.Text(u"qlBigName2"_s), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    EXPECT_EQ(fill.Text(u"QLAT2"_s), u"ΑΒ123456"_s) << "names ignore case";
    EXPECT_EQ(fill.Text(u"qlDoyEisod2"_s), u"Β' ΠΕΙΡΑΙΑ"_s);
    EXPECT_EQ(fill.Text(u"qlAxiameridioy2"_s), u"42.525,00"_s);
    // The fill leaves this label alone, so after layout it shows the text designed into the page.
    EXPECT_FALSE(fill.HasText(u"qrAxiesCalcDate"_s)) << "it prints its designed text";

    sheet.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α1"_s;
    const DrawnPage page = Laid(u"FYAA1_1"_s, FillFyaaPage1(sheet, 1));
    EXPECT_EQ(page.Text(u"qlCode"_s), u"ΔΙΑΜΕΡΙΣΜΑ Α1/1"_s);
    EXPECT_EQ(page.Text(u"qrAxiesCalcDate"_s), u"Ημερομηνία υπολογισμού Αξιών "_s);
    EXPECT_FALSE(page.Label(u"qrTestWidth"_s)) << "the probe never prints";
}

TEST(FyaaPage1, OnePageServesEverySheetNamedInTheSharedHeader) {
    const FyaaRecord sheet;
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        // The page number passed to FillFyaaPage1 only changes the sheet name; the page number
        // printed stays 1.
        const DrawnPage page = Laid(u"FYAA1_1"_s, FillFyaaPage1(sheet, number));
        EXPECT_EQ(page.Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. %1"_s.arg(number));
        EXPECT_EQ(page.Text(u"qlPageNo"_s), u"Σελίδα 1"_s);
    }
    // ΦΥΑΑ 1's own pages, as its print route fills them.
    const auto& pages = Fyaa1Pages().pages;
    for (int n = 1; n <= pages.size(); ++n) {
        const QString name = QFileInfo(pages[n - 1].path).baseName();
        SCOPED_TRACE(name.toStdString());
        const DrawnPage page = Laid(name, pages[n - 1].fill(sheet));
        EXPECT_EQ(page.Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. 1"_s);
        EXPECT_EQ(page.Text(u"qlPageNo"_s), u"Σελίδα %1"_s.arg(n));
    }
}

TEST(FyaaPage1, ALongNameIsFittedInsideItsBox) {
    FyaaRecord sheet;
    // 40 wide capitals cannot fit at the label's normal size. The layout must shrink the font
    // below 8 pt and still keep the text inside the rectangle the page definition gives the label.
    SetPerson(sheet.image, 1, SheetPerson::BigName, QString(40, u'Ω'));
    const DrawnPage page = Laid(u"FYAA1_1"_s, FillFyaaPage1(sheet, 1));
    const DrawnText* name = page.Label(u"qlBigName1"_s);
    ASSERT_TRUE(name);
    EXPECT_LT(name->style.pointSize, 8);
    test::ExpectTextInside(*name, Load(u"FYAA1_1"_s).Label(u"qlBigName1"_s)->rect);
}

TEST(Fyaa1Page2, FloorCircleRowAndColumn) {
    struct Case {
        std::optional<BoolField> floor;
        QString se;
        std::optional<std::pair<int, int>> cell; // column, row
    };
    // Each case gives the circled cell for one floor and one SE. For example, floor C at SE 2,40
    // goes to column 5, row 2, and the ground floor at exactly 1,50 already falls in row 2.
    // Without a ticked floor there is no mark at all.
    const Case cases[] = {
        {F1::cbC, u"2,40"_s, std::pair{5, 2}},
        {F1::cbYpogeio, u"1,49"_s, std::pair{1, 1}},
        {F1::cbIsogeio, u"1,50"_s, std::pair{2, 2}},
        {F1::cbST, u"5,00"_s, std::pair{8, 4}},
        {F1::cbA, u"4.99"_s, std::pair{3, 3}}, // the first dot reads as the decimal comma
        {{}, u"2,40"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.se.toStdString());
        FyaaRecord sheet;
        if (c.floor)
            sheet.image.Set(*c.floor, true);
        sheet.image.Set(F1::edSE1, c.se);
        const std::optional<PageFill::Cell> mark = FillFyaa1Page2(sheet).Mark(u"floorCircle"_s);
        ASSERT_EQ(mark.has_value(), c.cell.has_value());
        if (c.cell) {
            EXPECT_EQ(mark->column, c.cell->first);
            EXPECT_EQ(mark->row, c.cell->second);
        }
    }
}

TEST(Fyaa1Page2, LinesYesMarksAndTheCircleOnThePage) {
    FyaaRecord sheet;
    sheet.EntypoDescr = u"Α1"_s;
    RecordImage& image = sheet.image;
    image.Set(F1::cbC, true);
    // With both C and E ticked, the circle lands in C's column 5.
    image.Set(F1::cbE, true); // only the first ticked floor counts
    image.Set(F1::cb102, true);
    image.Set(F1::ed101, u"1500"_s);
    image.Set(F1::ed102, u"1,05"_s);
    image.Set(F1::ed106, u"1,10"_s);
    image.Set(F1::ed107Line, u"80,00"_s);
    image.Set(F1::edSE1, u"2,40"_s);
    image.Set(F1::ed114, u"1.732,50"_s);

    const DrawnPage page = Laid(u"FYAA1_21"_s, FillFyaa1Page2(sheet));
    EXPECT_EQ(page.Text(u"qlCode"_s), u"Α1/2"_s);
    // The yes mark is typed in Latin capitals, not Greek.
    EXPECT_EQ(page.Text(u"ql102B"_s), u"NAI"_s) << "Latin capitals";
    EXPECT_EQ(page.Text(u"ql103B"_s), u""_s);
    const std::pair<const char16_t*, const char16_t*> lines[] = {
        {u"ql101", u"1500"},  {u"ql102", u"1,05"}, {u"ql106", u"1,10"},
        {u"ql107", u"80,00"}, {u"qlSE", u"2,40"},  {u"ql114", u"1.732,50"},
    };
    for (const auto& [label, text] : lines)
        EXPECT_EQ(page.Text(QString::fromUtf16(label)), QString::fromUtf16(text))
            << QString::fromUtf16(label).toStdString();
    const DrawnMark* circle = page.Mark(u"floorCircle"_s);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->column, 5);
    EXPECT_EQ(circle->row, 2);
    // The circle is drawn as a 30 × 30 square at the table cell.
    EXPECT_EQ(circle->rect.size(), QSizeF(30, 30));
    EXPECT_EQ(page.Label(u"ql101"_s)->style.pointSize, 10) << "never fitted";

    // No floor: no circle, and SE is not printed.
    image.Set(F1::cbC, false);
    // edSE1 still holds 2,40 here; only the missing floor blanks qlSE and removes the circle.
    image.Set(F1::cbE, false);
    image.Set(F1::ed106, u""_s);
    const DrawnPage bare = Laid(u"FYAA1_21"_s, FillFyaa1Page2(sheet));
    EXPECT_FALSE(bare.Mark(u"floorCircle"_s));
    EXPECT_EQ(bare.Text(u"qlSE"_s), u""_s);
}

TEST(Fyaa1Page3, ACompletedDwelling) {
    FyaaRecord sheet;
    RecordImage& image = sheet.image;
    image.Set(F1::cb119, true);
    image.Set(F1::ed119, u"1,00"_s);
    // cb118 is ticked but has no yes mark to check. Its typed line text still prints as ql118.
    image.Set(F1::cb118, true); // line 118 prints no yes mark
    image.Set(F1::ed118Line, u"0,95"_s);
    image.Set(F1::edPalaiotitaLine, u"14"_s);
    image.Set(F1::ed115, u"0,85"_s);
    image.Set(F1::ed128, u"85.050,00"_s);

    const DrawnPage page = Laid(u"FYAA1_22"_s, FillFyaa1Page3(sheet));
    // No description was set, so the code label is the single-space placeholder.
    EXPECT_EQ(page.Text(u"qlCode"_s), u" "_s);
    EXPECT_EQ(page.Text(u"ql119B"_s), u"NAI"_s);
    EXPECT_EQ(page.Text(u"ql119"_s), u"1,00"_s);
    EXPECT_EQ(page.Text(u"ql120"_s), u""_s);
    EXPECT_EQ(page.Text(u"ql118"_s), u"0,95"_s);
    EXPECT_EQ(page.Text(u"qlPalaiotita"_s), u"14"_s);
    EXPECT_EQ(page.Text(u"ql115"_s), u"0,85"_s);
    EXPECT_EQ(page.Text(u"ql128"_s), u"85.050,00"_s);
    // cb121 is unticked, so its yes mark is empty.
    EXPECT_EQ(page.Text(u"ql121B"_s), u""_s);
}
