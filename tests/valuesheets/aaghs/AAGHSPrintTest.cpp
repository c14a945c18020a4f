/*
 * Each test builds an AaghsRecord by typing into its numbered boxes, then reads back the label
 * texts that a page's A4 fill or A3 half gives. The AaghsRoute fixture swaps the print output for
 * a RecordingSink and answers the print dialogs through prompts. PrintAaghs, PrintAaghsBuildings,
 * ExportAaghsPdf, ExportSavedSheetPdf and SheetPrintPages are then judged by what they leave
 * behind: the jobs and their duplex modes, titles and page names, the PDF files written, the files
 * the shell opened, and any messages. EachPagesCodeFollowsItsOwnRule changes the shared
 * Core().AAParams and puts a fresh TAAParamsRec back at its end, so the print-code switch does not
 * carry into later tests.
 */
#include <QApplication>

#include "common/HeldFile.h"
#include "common/PdfTools.h"
#include "common/TestSupport.h"
#include "core/acts/ActFixture.h"
#include "core/acts/Praxi.h"
#include "core/office/Params.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/SheetPrintRoute.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/aaghs/AAGHSCalc.h"
#include "valuesheets/aaghs/AAGHSPrint.h"
#include "valuesheets/list/SavedFyaaPdf.h"
#include "valuesheets/pages/PageProbe.h"
#include "valuesheets/pages/PrintAnswers.h"

// The land sheet's printed pages: the fillers over a record, the pages against the
// calculation's coefficients, and the print route on A4 and A3, to the printer and the PDF.

namespace {

namespace A = AaghsLayout;

// Writes the text into the record's image under the box, just as typed: dots group thousands and a
// comma marks decimals, as in "12.500,50".
void Set(AaghsRecord& sheet, NumberTextField box, const QString& text) {
    sheet.image.Set(box, text);
}

// The texts the page's A4 fill and its A3 half give.
struct Both {
    // a4 is the fill for the page printed alone on A4; half is the fill for that page's half of an
    // A3 sheet.
    PageFill a4, half;
};
Both Fills(const AaghsRecord& sheet, int page) {
    // Page numbers here are 1-based, so page 1 is pages[0].
    const auto& p = AaghsPages().pages[page - 1];
    return {p.fill(sheet), p.half(sheet)};
}

// Each coefficient printed below a group's line, up to the next line.
QStringList GroupCoefficients(const Page& page, int code, int column) {
    // Scans the "lines" table from row 1 down. A row with text in column 1 starts a group, and in
    // records whether that text is this code. A row with column 1 empty belongs to the last group
    // started. For rows "103", "", "", "104", the two blank rows' coefficients in the column are
    // collected for code 103 and none for 104.
    const PageTable& lines = page.Table(u"lines"_s);
    QStringList found;
    bool in = false;
    for (int row = 1; row < lines.rows.size(); ++row) {
        const QString printed = page.Printed(lines, 1, row);
        if (!printed.isEmpty()) {
            in = printed == QString::number(code);
            continue;
        }
        const QString coefficient = page.Printed(lines, column, row);
        if (in && !coefficient.isEmpty())
            found << coefficient;
    }
    return found;
}

} // namespace

TEST(AaghsPrint, PageFourSizeLinesFollowTheCalculationsBounds) {
    struct Case {
        const char16_t* area;
        QString megB, megG; // the size printed in line β, line γ
    };
    const Case cases[] = {
        {u"4.000", {}, {}},
        {u"4.001", u"4,00"_s, {}},
        {u"30.000", u"30,00"_s, {}},
        {u"30.001", {}, u"30,00"_s},
        {u"300.000", {}, u"300,00"_s},
        {u"300.001", {}, {}},
        {u"3.999", {}, {}},
        {u"", {}, {}},
        {u"12.500,50", u"12,50"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.area).toStdString());
        AaghsRecord sheet;
        Set(sheet, A::ed402, QString::fromUtf16(c.area));
        Set(sheet, A::ed404, u"0,83"_s);
        const Both fills = Fills(sheet, 4);
        // Both the A4 fill and the A3 half must give the same four texts.
        for (const PageFill& fill : {fills.a4, fills.half}) {
            EXPECT_EQ(fill.Text(u"qrMegB"_s), c.megB);
            EXPECT_EQ(fill.Text(u"qr404b"_s), c.megB.isEmpty() ? QString() : u"0,83"_s);
            EXPECT_EQ(fill.Text(u"qrMegG"_s), c.megG);
            EXPECT_EQ(fill.Text(u"qr404g"_s), c.megG.isEmpty() ? QString() : u"0,83"_s);
        }
    }
    // The lines are the calculation's bands β and γ, less the first bound itself.
    for (double s : {4.0, 4.001, 17.0, 30.0, 30.001, 299.0, 300.0, 300.001}) {
        const int band = Aaghs::SizeBand(s * Aaghs::kStremma);
        EXPECT_EQ(AaghsSizeLine(s), s == Aaghs::kSizeBounds[0] ? 0
                                    : band == 1                ? 1
                                    : band == 2                ? 2
                                                               : 0)
            << s;
    }
}

// AaghsTwoDecimals reads the dot as a thousands mark, so "2.325" becomes "2.325,00", not 2,33.
// Extra decimals are cut to two ("…,891" to "…,89"), and missing ones are padded ("12" to
// "12,00").
TEST(AaghsPrint, LineFourHundredFivePrintsTwoDecimals) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"1.234,5", u"1.234,50"}, {u"", u""},        {u"12", u"12,00"},
        {u"2.325", u"2.325,00"},   {u"0,5", u"0,50"}, {u"1.234.567,891", u"1.234.567,89"},
        {u"κενό", u"κενό"}, // not a number: printed as it stands
    };
    // Each of the four 405 labels paired with the box it prints. Every case is checked on all four
    // labels in both fills.
    const std::pair<const char16_t*, NumberTextField> labels[] = {{u"ql405", A::ed405},
                                                                  {u"ql405a", A::ed405I},
                                                                  {u"ql405b", A::ed405II},
                                                                  {u"ql405c", A::ed405III}};
    for (const auto& [box, printed] : cases) {
        SCOPED_TRACE(QString::fromUtf16(box).toStdString());
        EXPECT_EQ(AaghsTwoDecimals(QString::fromUtf16(box)), QString::fromUtf16(printed));
        for (const auto& [label, field] : labels) {
            AaghsRecord sheet;
            Set(sheet, field, QString::fromUtf16(box));
            const Both fills = Fills(sheet, 4);
            EXPECT_EQ(fills.a4.Text(QString::fromUtf16(label)), QString::fromUtf16(printed));
            EXPECT_EQ(fills.half.Text(QString::fromUtf16(label)), QString::fromUtf16(printed));
        }
    }
}

// Person n's fields sit in a block of SheetPerson::Size fields starting at A::Persons. Person 2
// starts at Persons + Size, and At addresses a field inside the block. Kind 0 names its right only
// when a share is typed. Kinds 1 and 2 also print the age. Kinds 3 and 4 print neither, even with
// age 0 or -1.
TEST(AaghsPrint, PageOnePersonsRightsAndAges) {
    struct Case {
        qint32 kind;
        const char16_t* share;
        qint32 age;
        QString right, age_;
    };
    const Case cases[] = {
        {0, u"50", 0, u"Πλήρης Κυριότητα"_s, {}},
        {0, u"", 0, {}, {}}, // full ownership without a share
        {1, u"50", 45, u"Ψιλή Κυριότητα"_s, u"45"_s},
        {2, u"100", 67, u"Επικαρπία"_s, u"67"_s},
        {3, u"100", 0, {}, {}},
        {4, u"100", -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        AaghsRecord sheet;
        for (int n = 1; n <= A::PersonCount; ++n) {
            const int slot = A::Persons + SheetPerson::Size * (n - 1);
            sheet.image.Set(At(slot, SheetPerson::Kyriotita), c.kind);
            sheet.image.Set(At(slot, SheetPerson::Pososto), QString::fromUtf16(c.share));
            sheet.image.Set(At(slot, SheetPerson::Age), c.age);
            // A distinct value per person ("1.000,00", "2.000,00", …), so a fill that read another
            // person's slot would show it.
            sheet.image.Set(At(slot, SheetPerson::AxiaMeridioy), u"%1.000,00"_s.arg(n));
        }
        const PageFill fill = FillAaghsPage1(sheet);
        for (int n = 1; n <= A::PersonCount; ++n) {
            const QString num = QString::number(n);
            EXPECT_EQ(fill.Text(u"qldikaiwma"_s + num), c.right);
            EXPECT_EQ(fill.Text(u"qlIlikia"_s + num), c.age_);
            // The value of the right is printed from AxiaMeridioy, the same box as the share's
            // value.
            EXPECT_EQ(fill.Text(u"qlAxiaDikaiwmatos"_s + num), u"%1.000,00"_s.arg(n));
            EXPECT_EQ(fill.Text(u"qlAxiaMeridioy"_s + num), u"%1.000,00"_s.arg(n));
        }
    }
}

// qlCode is EntypoDescr, a slash and the page number. Pages 1 and 3 print it whatever the switch
// is set to. Pages 2 and 4 print a single space when the switch is off, which is not the same as
// an empty text.
TEST(AaghsPrint, EachPagesCodeFollowsItsOwnRule) {
    AaghsRecord sheet;
    sheet.EntypoDescr = u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ"_s;
    struct Case {
        int page;
        QString on, off; // qlCode with the print-code switch on and off
    };
    const Case cases[] = {{1, u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/1"_s, u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/1"_s},
                          {2, u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/2"_s, u" "_s},
                          {3, u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/3"_s, u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/3"_s},
                          {4, u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/4"_s, u" "_s}};
    for (bool printCode : {true, false}) {
        // The switch is read from the shared Core().AAParams at fill time, so each setting takes
        // effect on the next Fills call.
        Core().AAParams.image.Set(AAParamsLayout::PrintCode, printCode);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "page " << c.page << " switch " << printCode);
            const Both fills = Fills(sheet, c.page);
            EXPECT_EQ(fills.a4.Text(u"qlCode"_s), printCode ? c.on : c.off);
            EXPECT_EQ(fills.half.Text(u"qlCode"_s), QString()) << "the A3 halves print none";
        }
    }
    // Page 3 filled for building 2 still carries the code "/3".
    EXPECT_EQ(FillAaghsPage3(sheet, 2).Text(u"qlCode"_s), u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/3"_s);
    Core().AAParams = TAAParamsRec();
}

// ed301 is shared by all three buildings, and the seven further boxes belong to each building.
// Each box is typed with its building number and box index, so building 2's fourth box reads
// "23,00". A fill that takes another building's box shows at once.
TEST(AaghsPrint, PageThreePrintsTheBuildingAsked) {
    AaghsRecord sheet;
    Set(sheet, A::ed301, u"12,50"_s);
    const NumberTextField boxes[3][7] = {
        {A::ed302, A::ed303, A::ed304, A::ed305, A::ed306, A::ed307, A::ed310},
        {A::edK2302, A::edK2303, A::edK2304, A::edK2305, A::edK2306, A::edK2307, A::edK2310},
        {A::edK3302, A::edk3303, A::edk3304, A::edk3305, A::edk3306, A::edk3307, A::edK3310}};
    const QString labels[7] = {u"ql302"_s, u"ql303"_s, u"ql304"_s, u"ql305"_s,
                               u"ql306"_s, u"ql307"_s, u"ql310"_s};
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i < 7; ++i)
            Set(sheet, boxes[b][i], u"%1%2,00"_s.arg(b + 1).arg(i));
    }
    for (int b = 1; b <= 3; ++b) {
        const PageFill fill = FillAaghsPage3(sheet, b);
        EXPECT_EQ(fill.Text(u"ql301"_s), u"12,50"_s);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(fill.Text(labels[i]), u"%1%2,00"_s.arg(b).arg(i)) << b << " " << i;
    }
    // The page list's page 3 fills building 1, whose first box was typed as "10,00" (b = 1, i =
    // 0).
    EXPECT_EQ(Fills(sheet, 3).a4.Text(u"ql302"_s), u"10,00"_s) << "the page list's: building 1";
}

TEST(AaghsPrint, PagesHoldEveryLabelTheirFillersNameAndTheCalculationsCoefficients) {
    AaghsRecord sheet;
    // Run on an empty record, so labels are matched by name only, not by content.
    ExpectFillersMatchTheirPages(AaghsPages(), sheet);
    const PageFill one = FillAaghsPage1(sheet);
    const Page page1(u"AAGHS_1"_s, one);
    QStringList labels;
    for (const LabelDef& label : page1.def.labels) {
        // Names are compared case-folded, so a filler naming "QLCode" matches a page label
        // "qlCode".
        labels << label.name.toCaseFolded();
        EXPECT_TRUE(label.fit || label.autoSize) << "fitted: " << label.name.toStdString();
    }
    for (const QString& name : one.TextNames())
        EXPECT_TRUE(labels.contains(name.toCaseFolded())) << name.toStdString();
    // Page 1 keeps its designed font, while pages 2 to 4 take their label font from the parameters
    // (checked at the end).
    EXPECT_FALSE(page1.def.labelFontFromParameters) << "page 1 keeps its designed font";

    namespace C = Aaghs::Coefficient;
    // Pages 2 to 4 are built with an empty fill, since only their fixed printed coefficients are
    // read.
    const Page page2(u"AAGHS_2"_s, {}), page3(u"AAGHS_3"_s, {}), page4(u"AAGHS_4"_s, {});
    // Codes with a single fixed coefficient. The lambda gives 0.0 for any other code, such as the
    // grouped codes that GroupCoefficients checks below.
    const std::map<int, double> single = {{102, C::L102}, {104, C::L104}, {106, C::L106},
                                          {206, C::L206}, {207, C::L207}, {208, C::L208},
                                          {209, C::L209}, {304, C::L304}, {305, C::L305},
                                          {306, C::L306}, {307, C::L307}};
    const auto coefficient = [&](int code) {
        const auto it = single.find(code);
        return it == single.end() ? 0.0 : it->second;
    };
    ExpectLinesAsComputed({&page1}, 101, 110, 3, 4, coefficient, {107, 108, 109});
    ExpectLinesAsComputed({&page2}, 201, 210, 3, 4, coefficient);
    ExpectLinesAsComputed({&page3}, 301, 310, 3, 4, coefficient, {308, 309});
    // Page 4's codes and coefficients sit one column to the right of the other pages' columns, as
    // its GroupCoefficients calls also show.
    ExpectLinesAsComputed({&page4}, 401, 410, 4, 5, coefficient, {406, 407, 408, 409});
    EXPECT_EQ(GroupCoefficients(page1, 103, 3), Coefficients(Aaghs::k103));
    EXPECT_EQ(GroupCoefficients(page1, 105, 3), Coefficients(Aaghs::k105));
    EXPECT_EQ(GroupCoefficients(page2, 204, 3), Coefficients(Aaghs::k204));
    EXPECT_EQ(GroupCoefficients(page2, 205, 3), Coefficients(Aaghs::k205));
    EXPECT_EQ(GroupCoefficients(page3, 303, 3), Coefficients(Aaghs::k303));
    EXPECT_EQ(GroupCoefficients(page4, 403, 4), Coefficients(Aaghs::k403));
    // Line 404: band α's and δ's fixed coefficients around the two computed lines.
    EXPECT_EQ(
        GroupCoefficients(page4, 404, 4),
        (QStringList{Coefficient(Aaghs::kSizeAtBounds[0]), Coefficient(Aaghs::kSizeAtBounds[2])}));
    for (const Page* page : {&page2, &page3, &page4})
        EXPECT_TRUE(page->def.labelFontFromParameters) << page->def.name.toStdString();
}

namespace {

// An open act; the printer records.
class AaghsRoute : public ActFixture {
protected:
    // While the fixture lives, printing goes into printer instead of a real printer. The
    // destructor unhooks it with nullptr, and both ends clear the work-form registry so a
    // registration made in one test starts the next one empty.
    AaghsRoute() {
        SetPrintOutput(&printer);
        ClearWorkFormRegistry();
    }
    ~AaghsRoute() override {
        SetPrintOutput(nullptr);
        ClearWorkFormRegistry();
    }

    // Area 10.000 m², two owners, one building; building 3's size typed as well.
    static AaghsRecord Sample() {
        // ed110 and ed210 carry stored values that later tests look for unchanged, and ed405I is
        // typed without decimals so page 4 shows "2.325,00".
        AaghsRecord sheet;
        sheet.EntType = A::Kind;
        sheet.EntypoDescr = u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ"_s;
        sheet.image.Set(A::Nomarxia, u"ΑΤΤΙΚΗΣ"_s);
        const std::pair<NumberTextField, const char16_t*> boxes[] = {
            {A::ed201, u"10.000,00"}, {A::ed402, u"10.000,00"}, {A::ed404, u"0,93"},
            {A::ed302, u"80,00"},     {A::edK3302, u"25,00"},   {A::ed405I, u"2.325"},
            {A::ed110, u"36.956,25"}, {A::ed210, u"12.000,00"},
        };
        for (const auto& [box, text] : boxes)
            sheet.image.Set(box, QString::fromUtf16(text));
        sheet.image.Set(At(A::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
        return sheet;
    }
    // The print settings answered: paper, the printer or the PDF, one or two sides.
    void Settings(bool a3, bool toPdf, bool twoSided = false) {
        // The answer is queued for the next print-settings dialog. The route tests queue Settings
        // before Range, and a PDF print queues no Range at all.
        prompts.OnDialog([=](QDialog& d) { return AnswerPrintSettings(d, a3, toPdf, twoSided); });
    }
    // The page range answered, its highest page noted; from 0 is Άκυρο.
    void Range(int from, int to, int* highest = nullptr) {
        prompts.OnDialog([=](QDialog& d) {
            // The cast gives both branches an int. AnswerPageRange also writes the highest page
            // the dialog offers into *highest when it is given.
            return from == 0 ? int(QDialog::Rejected) : AnswerPageRange(d, from, to, highest);
        });
    }
    QString PdfPath() const {
        // The A4/A3 print to PDF and ExportAaghsPdf both write to this path in the act's PRINTS
        // folder.
        return OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\AAGHS.Pdf"_s);
    }
    QList<QStringList> Jobs() const { return JobPageNames(printer); }

    // printer records every job sent, and shell records every file it was asked to open.
    RecordingSink printer;
    test::RecordingShell shell;
};

} // namespace

// On two-sided A4 the pages pair only as 1–2 and 3–4. A range of 2–3 therefore gives two lone
// jobs, and a lone page keeps LongSide duplex. One-sided printing gives each page its own job with
// None. The range dialog always offers 4 pages, and no message appears in any case.
TEST_F(AaghsRoute, A4PairsOneTwoAndThreeFourAndALonePageGoesAlone) {
    struct Case {
        int from, to;
        bool twoSided;
        QList<QStringList> jobs;
        QList<Duplex> duplex;
    };
    const Duplex L = Duplex::LongSide, N = Duplex::None;
    const QString p1 = u"AAGHS_1"_s, p2 = u"AAGHS_2"_s, p3 = u"AAGHS_3"_s, p4 = u"AAGHS_4"_s;
    const Case cases[] = {
        {1, 4, true, {{p1, p2}, {p3, p4}}, {L, L}},
        {1, 4, false, {{p1}, {p2}, {p3}, {p4}}, {N, N, N, N}},
        {1, 3, true, {{p1, p2}, {p3}}, {L, L}}, // page 3 alone, still two-sided
        {1, 1, true, {{p1}}, {L}},
        {2, 3, true, {{p2}, {p3}}, {L, L}},
    };
    const AaghsRecord sheet = Sample();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " two " << c.twoSided);
        // Cleared so each case compares only its own jobs.
        printer.jobs.clear();
        Settings(false, false, c.twoSided);
        int highest = 0;
        Range(c.from, c.to, &highest);
        PrintAaghs(sheet);
        EXPECT_EQ(highest, 4);
        EXPECT_EQ(Jobs(), c.jobs);
        QList<Duplex> duplex;
        for (const PageJob& job : printer.jobs)
            duplex << job.duplex;
        EXPECT_EQ(duplex, c.duplex);
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// On A3 the range counts sheets, so the highest page offered is 2. The first sheet joins page 4
// with page 1 and the second joins page 2 with page 3. Both sheets go in a single duplex job under
// the general title.
TEST_F(AaghsRoute, A3SheetsAreFourAndOneThenTwoAndThreeInOneDuplexJob) {
    const AaghsRecord sheet = Sample();
    Settings(true, false, true);
    int highest = 0;
    Range(1, 2, &highest);
    PrintAaghs(sheet);
    EXPECT_EQ(highest, 2);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const PageJob& job = printer.jobs[0];
    EXPECT_EQ(job.duplex, Duplex::LongSide);
    EXPECT_EQ(job.title, u"Εκτύπωση Εντύπων"_s);
    ASSERT_EQ(job.pages.size(), 2);
    EXPECT_EQ(job.pages[0].name, u"AAGHS_4+AAGHS_1"_s);
    EXPECT_EQ(job.pages[1].name, u"AAGHS_2+AAGHS_3"_s);
    for (const DrawnPage& page : job.pages) {
        EXPECT_EQ(page.paper, Paper::A3Landscape);
        EXPECT_TRUE(page.faults.isEmpty());
    }
    // Page 4 on the left half, its size in line β as on A4; page 1 on the right.
    const double middle = PaperSize(Paper::A3Landscape).width() / 2;
    const DrawnText* size = job.pages[0].Label(u"qrMegB"_s);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->text, u"10,00"_s);
    EXPECT_LT(size->rect.right(), middle);
    const DrawnText* owner = job.pages[0].Label(u"qlBigName1"_s);
    ASSERT_TRUE(owner);
    EXPECT_GT(owner->rect.left(), middle);
    EXPECT_EQ(job.pages[1].Text(u"ql302"_s), u"80,00"_s) << "building 1";

    // One sheet of the two, two-sided: that sheet alone, as a duplex job of its own.
    printer.jobs.clear();
    Settings(true, false, true);
    Range(2, 2);
    PrintAaghs(sheet);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    // A single sheet printed alone takes a title naming its two pages instead of the general
    // title.
    EXPECT_EQ(printer.jobs[0].title, u"Φ.Μ.Α. Σελ.2-3"_s);
    EXPECT_EQ(Jobs(), (QList<QStringList>{{u"AAGHS_2+AAGHS_3"_s}}));
}

TEST_F(AaghsRoute, PdfIsA4OrA3ByTheSettingsAndThePdfCommandWritesA4) {
    const AaghsRecord sheet = Sample();
    struct Case {
        bool a3;
        int pages;
    };
    // PDF output skips the range dialog and the printer. A4 writes 4 pages and A3 writes 2 sheets
    // into the same file, which the shell opens once per print.
    for (const Case c : {Case{false, 4}, Case{true, 2}}) {
        SCOPED_TRACE(c.a3);
        shell.opened.clear();
        Settings(c.a3, true, true);
        PrintAaghs(sheet);
        ASSERT_EQ(shell.opened.size(), 1);
        EXPECT_EQ(shell.opened[0].toLocalFile(), PdfPath());
        EXPECT_EQ(test::PdfPageCount(PdfPath()), c.pages);
    }
    // ExportAaghsPdf returns the path it wrote. It writes four A4 pages whatever paper the last
    // settings chose, and each page shows a value typed in Sample.
    EXPECT_EQ(ExportAaghsPdf(sheet), PdfPath());
    const QStringList pages = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(pages[0].contains(u"ΑΓΡΟΣ ΔΟΚΙΜΗΣ/1"_s));
    EXPECT_TRUE(pages[1].contains(u"12.000,00"_s));
    EXPECT_TRUE(pages[2].contains(u"80,00"_s));
    EXPECT_TRUE(pages[3].contains(u"2.325,00"_s));
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(AaghsRoute, AFileHeldOpenIsToldAndAPaperPrintWorksAfter) {
    // The hold is placed on the same relative path that PdfPath resolves, taken through
    // OfficePathForWrite. The bytes read while it is held show later that nothing was overwritten.
    const QString path =
        OfficePathForWrite(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\AAGHS.Pdf"_s);
    auto holder = std::make_unique<test::HeldFile>(path);
    ASSERT_TRUE(holder->held());
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const AaghsRecord sheet = Sample();
    // A failed export returns an empty string. The PDF print that follows fails too, and each
    // failure gives one of the two identical messages.
    EXPECT_EQ(ExportAaghsPdf(sheet), QString());
    Settings(true, true);
    PrintAaghs(sheet);
    // The hold is released before the checks and the paper print.
    holder.reset();
    EXPECT_EQ(prompts.texts(), (QStringList{u"Υπάρχει ανοιχτό έντυπο υπολογισμού αξίας γης."_s,
                                            u"Υπάρχει ανοιχτό έντυπο υπολογισμού αξίας γης."_s}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "nothing written";
    EXPECT_TRUE(shell.opened.isEmpty());

    Settings(false, false);
    Range(1, 4);
    PrintAaghs(sheet);
    // The paper print still works after the failures: four one-sided jobs, and no new message
    // beyond the two.
    EXPECT_EQ(printer.jobs.size(), 4u);
    EXPECT_EQ(prompts.texts().size(), 2);
}

TEST_F(AaghsRoute, AFailingPageIsToldWithItsCauseAndTheOthersGo) {
    const AaghsRecord record = Sample();
    SheetPrintout sheet = Printout(AaghsPages(), record);
    // The original fill is kept in a copy so the wrapper can hand every page but 2 to it. Calling
    // sheet.fill itself there would call the wrapper again.
    const auto fill = sheet.fill;
    sheet.fill = [fill](int n) {
        if (n == 2)
            throw std::runtime_error("no room for line 205");
        return fill(n);
    };
    Range(1, 4);
    SheetPrintPages(sheet, true, false);
    // Page 2 fails, so page 1 is left alone in its pair while pages 3 and 4 still pair. Exactly
    // one message names the failing page and quotes the exception's text.
    EXPECT_EQ(Jobs(), (QList<QStringList>{{u"AAGHS_1"_s}, {u"AAGHS_3"_s, u"AAGHS_4"_s}}));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"«ΑΑ-ΓΗΣ Σελ.2»"_s));
    EXPECT_TRUE(prompts.texts()[0].contains(u"no room for line 205"_s));
    // The busy cursor is gone even though a page threw.
    EXPECT_FALSE(QApplication::overrideCursor());
}

// Buildings 2 and 3 each print one page 3 only when their size box (edK2302, edK3302) is filled.
// Each goes as its own one-sided job titled for page 3.
TEST_F(AaghsRoute, FurtherBuildingsPrintPageThreeForEachFilledSize) {
    AaghsRecord sheet = Sample();
    sheet.image.Set(A::edK2302, u"40,00"_s);
    struct Case {
        const char16_t* second;
        const char16_t* third;
        QStringList sizes; // ql302 of each job
    };
    const Case cases[] = {
        {u"40,00", u"25,00", {u"40,00"_s, u"25,00"_s}},
        {u"", u"25,00", {u"25,00"_s}},
        {u"", u"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes.size());
        printer.jobs.clear();
        sheet.image.Set(A::edK2302, QString::fromUtf16(c.second));
        sheet.image.Set(A::edK3302, QString::fromUtf16(c.third));
        // With nothing to print, no dialog appears, so none is queued.
        if (!c.sizes.isEmpty())
            Range(3, 3); // the range is not read
        PrintAaghsBuildings(sheet);
        QStringList sizes;
        for (const PageJob& job : printer.jobs) {
            EXPECT_EQ(job.duplex, Duplex::None);
            EXPECT_EQ(job.title, u"ΑΑ-ΓΗΣ Σελ.3"_s);
            ASSERT_EQ(job.pages.size(), 1);
            sizes << job.pages[0].Text(u"ql302"_s);
        }
        EXPECT_EQ(sizes, c.sizes);
    }
    // With both sizes empty, the user is told there is nothing to print and no print dialog
    // appears.
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Δεν έχει συμπληρωθεί το μέγεθος οικοδομής (302) για το Κτήριο 2 ή το "
                          u"Κτήριο 3: δεν υπάρχουν συμπληρωματικές σελίδες για εκτύπωση."_s})
        << "none filled: told, and no print dialog";
    // Sample has building 3's size, so the dialog shows and is cancelled. Of the three cases
    // above, the first two each showed one dialog, which makes 3 in all.
    Range(0, 0);
    PrintAaghsBuildings(Sample());
    EXPECT_EQ(prompts.dialogsShown().size(), 3) << "the print dialog when a building prints";
}

// Without a printer: the further buildings' pages, chosen to go to «Αρχείο PDF», are a file
// of the act named after them, opened once written.
TEST_F(AaghsRoute, FurtherBuildingsGoToAPdfFileChosenInThePrintDialog) {
    // AnswerPdfFile chooses the PDF file in the print dialog. The file takes the job's title as
    // its name, holds building 2's page and then building 3's page, and is opened once.
    AaghsRecord sheet = Sample();
    sheet.image.Set(A::edK2302, u"40,00"_s);
    prompts.OnDialog(AnswerPdfFile);
    PrintAaghsBuildings(sheet);
    const QString path =
        OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\ΑΑ-ΓΗΣ Σελ.3.Pdf"_s);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(test::PdfPageCount(path), 2);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"40,00"_s));
    EXPECT_TRUE(pages[1].contains(u"25,00"_s));
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(AaghsRoute, TheSavedListExportsALandRowFromItsRecord) {
    // The export prints the record in Core().CurAaghs for the kind and name given.
    Core().CurAaghs = Sample();
    EXPECT_TRUE(ExportSavedSheetPdf(A::Kind, u"acAAGHS"_s));
    ASSERT_EQ(shell.opened.size(), 1);
    QStringList pages = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(u"36.956,25"_s)) << "as stored, with no recalculation";

    // A registered recalculation runs on the record first.
    RegisterRecordRecalc(u"acAAGHS"_s, [](SheetRecord& record, const QString&) {
        record.image.Set(A::ed110, u"41.062,50"_s);
        return QString();
    });
    EXPECT_TRUE(ExportSavedSheetPdf(A::Kind, u"acAAGHS"_s));
    pages = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(u"41.062,50"_s));
    // Kind 15 exports nothing and opens no file, so the shell's count stays at the two files
    // opened above.
    EXPECT_FALSE(ExportSavedSheetPdf(15, u"acK5"_s)) << "a kind printed through its window";
    EXPECT_EQ(shell.opened.size(), 2);
}
