/*
 * Builds a whole sheet family, Tiny, on SheetFrame from a field layout, a box table, a calculation
 * and a setup. TinyFrame adds its table as tabs, names its value box, and recalculates on clicks
 * and exits. The SheetKit fixture writes four page layouts, sends printing to a recording sink,
 * and clears the work-form registry around each test. The tests save, reopen and print a sheet
 * through the frame, recalculate stored records through the act with RecordBoxes and no form, stop
 * commands while a box keeps a figure it could not hold, and plan facing and A3 print jobs.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/acts/ActFixture.h"
#include "core/sheets/PersonSlot.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetBoxes.h"
#include "core/sheets/SheetFrame.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/RecalcActSheets.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"

// A family to come, as short as the kit lets it be: a small sheet of its own layout in the
// building sheets' record, one person and one calculation tab, saved, reopened, printed, and
// recalculated by the act from its record.

using namespace Qt::StringLiterals;

namespace {

namespace Tiny { // its layout in a KapaRecord image
inline constexpr TextField DOY{0, 40};
inline constexpr TextField Etos{41, 4};
inline constexpr TextField CalcDate{46, 10};
// Offset where the single SheetPerson starts. FillPage reads the surname from it through At.
inline constexpr int Persons = 100; // one SheetPerson
inline constexpr BoolField cbCorner{400};
// edValuePrint is the copy the Result box writes, and the value FillPage prints.
inline constexpr NumberTextField edArea{410}, edValue{426}, edValuePrint{442};

// Shared by Calculate and the edCornerS coefficient, so the factor shown is the factor used.
inline constexpr double Corner = 1.10;

struct Input {
    bool corner = false;
    double area = 0;
};
struct Result {
    double value = 0;
};
// Rounded to two places. Area 80 on a corner gives 80 × 100 × 1.10 = 8800.00; area 12.50 off a
// corner gives 1250.00.
Result Calculate(const Input& in) {
    return {RoundTo(in.area * 100 * (in.corner ? Corner : 1.0), 2)};
}

constexpr SheetBox kBoxes[] = {
    {.caption = u"&Υπολογισμός", .kind = BoxKind::Tab},
    {.name = "cbCorner", .caption = u"Γωνιακό", .kind = BoxKind::Check, .field = cbCorner},
    {.name = "edCornerS",
     .kind = BoxKind::Coefficient,
     .decimals = 2,
     .constant = Corner,
     .join = true},
    {.name = "edArea",
     .caption = u"Εμβαδόν",
     .kind = BoxKind::Number,
     .decimals = 2,
     .field = edArea,
     .load = true},
    {.name = "edValue",
     .caption = u"Αξία",
     .kind = BoxKind::Result,
     .decimals = 2,
     .field = edValue,
     .copies = {edValuePrint}},
};
constexpr Bound<Input> kInputs[] = {{"cbCorner", &Input::corner}, {"edArea", &Input::area}};
// Absent from kInputs. The value reaches its box through ShowValue, both in the frame and in the
// act.
constexpr const char* ValueBox = "edValue"; // the frame's, not bound

// The sheet computed between its boxes, wherever they are; its value.
double Run(BoxValues& boxes) {
    Input in;
    // Run takes BoxValues, so the same calculation serves the window's SheetBoxes in TinyFrame and
    // RecordBoxes in the act.
    boxes.Gather(in, kInputs);
    return Calculate(in).value;
}

// Every page uses this fill. The value comes from the print copy, not from edValue.
PageFill FillPage(const KapaRecord& sheet) {
    PageFill fill;
    fill.SetText(u"qlValue"_s, sheet.image.Get(edValuePrint));
    fill.SetText(u"qlName"_s, sheet.image.Get(At(Persons, SheetPerson::BigName)));
    return fill;
}

// A function-local static, so the fixture can refill it before each test and the printout lambda
// in Setup reads its current contents.
SheetPages<KapaRecord>& Pages() {
    static SheetPages<KapaRecord> pages;
    return pages;
}

// kind 11 is what the saved row carries and what the act's records are added with. codeEdit names
// the box whose value becomes the row's key.
SheetFrameSetup Setup() {
    SheetFrameSetup s;
    s.kind = 11;
    s.caption = u"Μικρό φύλλο"_s;
    s.saveQuestion = u"Να αποθηκευτεί το μικρό φύλλο;"_s;
    s.record = []() -> SheetRecord& { return Core().CurKapa; };
    s.table = {[]() -> OfficeTable& { return Files().tblKapa; }, &SaveKapaEntypo, true};
    s.codeEdit = u"edKCode"_s;
    s.doy = DOY;
    s.etos = Etos;
    s.calcDate = CalcDate;
    s.persons = Persons;
    s.personCount = 1;
    s.printout = [] { return Printout(Pages(), Core().CurKapa); };
    return s;
}

} // namespace Tiny

// The whole of a new family's frame.
class TinyFrame : public SheetFrame {
public:
    explicit TinyFrame(QWidget* parent = nullptr)
        : SheetFrame(Tiny::Setup(), parent), boxes_(new SheetBoxes(Tiny::kBoxes, this)) {
        AddBoxTabs(boxes_);
        SetValueBox(boxes_->Box(QLatin1String(Tiny::ValueBox)));
        // Both clicks and exits recalculate, so a change by mouse or by keyboard refreshes the
        // value.
        connect(boxes_, &SheetBoxes::Clicked, this, &TinyFrame::Calculate);
        connect(boxes_, &SheetBoxes::Exited, this, &TinyFrame::Calculate);
        FinishFrame();
    }
    void Calculate() override {
        // While CanCalculate is false, the shown value is left as it was.
        if (CanCalculate)
            ShowValue(Tiny::Run(*boxes_));
    }

private:
    SheetBoxes* boxes_;
};

class SheetKit : public ActFixture {
protected:
    SheetKit() {
        // One layout template; %1 becomes the page number, from TINY_1 to TINY_4.
        const QByteArray page = R"({"name": "TINY_%1", "paper": "A4",
            "labels": [{"name": "qlValue", "rect": [100, 100, 200, 20]},
                       {"name": "qlName", "rect": [100, 130, 300, 20]}]})";
        Tiny::Pages() = {u"TINY.Pdf"_s, u"Το αρχείο PDF είναι ανοιχτό."_s, {}};
        // Pages 1 and 2 become the frame's printout; 3 and 4 go to fourPages first.
        for (int n = 1; n <= 4; ++n) {
            office.WriteFile(u"TINY_%1.json"_s.arg(n), QString::fromLatin1(page).arg(n).toUtf8());
            const SheetPages<KapaRecord>::Page p{office.path() + u"/TINY_%1.json"_s.arg(n),
                                                 u"Μικρό Σελ.%1"_s.arg(n), &Tiny::FillPage};
            (n <= 2 ? Tiny::Pages() : fourPages).pages << p;
        }
        // fourPages then holds all four in order, the frame's two first.
        fourPages.pages = Tiny::Pages().pages + fourPages.pages;
        // Print jobs go to printer, and the destructor unsets it before the member printer is
        // destroyed.
        SetPrintOutput(&printer);
        // Clearing here and in the destructor keeps a recalculation registered in one test out of
        // the next.
        ClearWorkFormRegistry();
    }
    ~SheetKit() override {
        SetPrintOutput(nullptr);
        ClearWorkFormRegistry();
    }

    // Starts from an emptied record and ends unmodified, so any later Modified comes from the
    // test's own edits.
    static std::unique_ptr<TinyFrame> NewSheet() {
        Core().CurKapa.Clear();
        auto form = std::make_unique<TinyFrame>();
        form->RecordToForm();
        form->Calculate();
        form->SetModified(false);
        return form;
    }
    // Sets the text and then calls Leave, as the keyboard leaving the box would.
    static void Type(QWidget* form, const QString& name, const QString& text) {
        auto* box = test::Find<TEditReal>(form, name);
        box->setText(text);
        box->Leave();
    }
    static QString Shown(QWidget* form, const QString& name) {
        return test::Find<QLineEdit>(form, name)->text();
    }
    // The person's surname, as the party buttons would bring it.
    static void Name(QWidget* form, const QString& name) {
        test::Find<QLineEdit>(form, u"edBigName1"_s)->setText(name);
        // A share of 100 makes the person's part equal to the whole value.
        test::Find<TEditReal>(form, u"edPososto1"_s)->setText(u"100"_s);
    }

    RecordingSink printer;
    SheetPages<KapaRecord> fourPages; // the frame's two and two more
};

TEST_F(SheetKit, ANewFamilyOnTheFrameSavesReopensAndPrints) {
    auto form = NewSheet();
    // Two tabs: the person's and the calculation's.
    EXPECT_EQ(test::Find<QTabWidget>(form.get(), u"PageControl"_s)->count(), 2);
    Name(form.get(), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    Type(form.get(), u"edArea"_s, u"80"_s);
    test::Find<QCheckBox>(form.get(), u"cbCorner"_s)->click();
    // 80 × 100 × 1.10 = 8800, shown with two decimals.
    EXPECT_EQ(Shown(form.get(), u"edValue"_s), u"8.800,00"_s);
    EXPECT_EQ(test::Find<QLabel>(form.get(), u"lbAxia"_s)->text(), u"8.800,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edAxia1"_s), u"8.800,00"_s) << "the person's part";
    EXPECT_TRUE(form->Modified());

    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    // The code box's value is the row's key, used below to find the row again.
    const qint32 aa = test::Find<TEditInt>(form.get(), u"edKCode"_s)->Value;
    const auto rows = Rows(Files().tblKapa);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, 11);
    EXPECT_EQ(rows[0].key, aa);
    RecordImage saved(KapaLayout::Size);
    saved.Assign(rows[0].details);
    EXPECT_EQ(saved.Get(Tiny::edValue), u"8.800,00"_s);
    EXPECT_EQ(saved.Get(Tiny::edValuePrint), u"8.800,00"_s);
    EXPECT_TRUE(saved.Get(Tiny::cbCorner));
    EXPECT_EQ(saved.Get(Tiny::CalcDate), u"2018/12/31"_s);
    // The form is destroyed before reopening, so the new frame shows only what the row holds.
    form.reset();

    // Reopened from its row.
    Core().CurKapa.Clear();
    OfficeTable& t = Files().tblKapa;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({11, aa}));
    ASSERT_TRUE(LoadKapaEntypo(t));
    t.Close();
    // The frame fills from CurKapa, which LoadKapaEntypo has just filled from the row.
    TinyFrame again;
    again.RecordToForm();
    again.Calculate();
    EXPECT_EQ(Shown(&again, u"edArea"_s), u"80,00"_s);
    EXPECT_EQ(Shown(&again, u"edValue"_s), u"8.800,00"_s);
    EXPECT_EQ(Shown(&again, u"edBigName1"_s), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);

    // Printed two-sided: its two facing pages are one duplex job.
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, u"rbPrint"_s);
        test::Click(&d, u"rbTwoSides"_s);
        return 1;
    });
    // The first dialog picks printing on two sides; the second is accepted.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    test::Find<QAction>(&again, u"miPrint"_s)->trigger();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    EXPECT_EQ(printer.PageNames(), (QStringList{u"TINY_1"_s, u"TINY_2"_s}));
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qlValue"_s), u"8.800,00"_s);
    EXPECT_EQ(printer.jobs[0].pages[1].Text(u"qlName"_s), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(SheetKit, TheActRecalculatesTheFamilyFromItsRecordsWithoutAForm) {
    for (const auto& [descr, area] :
         {std::pair{u"ΠΡΩΤΟ"_s, u"80,00"_s}, {u"ΔΕΥΤΕΡΟ"_s, u"12,50"_s}})
        AddKapa(11, descr, [area](RecordImage& image) { image.Set(Tiny::edArea, area); });

    QStringList computed;
    // Under acK1, each record gets the act's calculation date, is recalculated through RecordBoxes
    // on its image, and has its value and copy written by ShowValue.
    RegisterRecordRecalc(u"acK1"_s, [&computed](SheetRecord& record, const QString& date) {
        // A record with this description throws, to test how a failure is reported.
        if (record.EntypoDescr == u"ΠΡΟΒΛΗΜΑ"_s)
            throw WorkFormFailure(u"Δεν βρέθηκε η ζώνη του ακινήτου."_s);
        RecordBoxes::WriteClean(record.image, Tiny::CalcDate, date);
        RecordBoxes boxes(Tiny::kBoxes, record.image);
        computed << record.EntypoDescr;
        return boxes.ShowValue(Tiny::ValueBox, Tiny::Run(boxes));
    });
    Core().CurPraxi.SetAxiesCalcDate(u"2019/01/01"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 2);
    EXPECT_EQ(computed.size(), 2) << "no form is registered: the record was enough";
    const std::vector<Row> rows = Rows(Files().tblKapa);
    ASSERT_EQ(rows.size(), 2u);
    // No corner was set, so 80 × 100 = 8000 and 12.5 × 100 = 1250.
    const QString values[] = {u"8.000,00"_s, u"1.250,00"_s};
    for (size_t i = 0; i < rows.size(); ++i) {
        RecordImage image(KapaLayout::Size);
        image.Assign(rows[i].details);
        EXPECT_EQ(image.Get(Tiny::CalcDate), u"2019/01/01"_s);
        EXPECT_EQ(image.Get(Tiny::edValue), values[i]);
        EXPECT_EQ(image.Get(Tiny::edValuePrint), values[i]);
    }

    // Only this record throws, so only it is listed as failed, and its message is the last prompt.
    AddKapa(11, u"ΠΡΟΒΛΗΜΑ"_s);
    const RecalcOutcome failing = RecalcActSheets();
    EXPECT_EQ(failing.Failed, QStringList{u"ΠΡΟΒΛΗΜΑ"_s});
    EXPECT_EQ(prompts.texts().value(prompts.texts().size() - 1),
              u"Πρόβλημα με τον υπολογισμό της Αξίας στο μητρώο ΠΡΟΒΛΗΜΑ\nΔεν βρέθηκε η ζώνη του "
              u"ακινήτου."_s);
}

// A number box of the sheet's own beside its box table (as a location's boxes are), left empty
// by a figure the program gave it that it could not hold: the save, the print and the PDF stop,
// naming it by its caption and the figure, the keyboard in it, until it gets a figure that fits.
TEST_F(SheetKit, ANumberBoxOutsideTheTableLeftEmptyByItsFigureStopsTheSheet) {
    auto form = NewSheet();
    // A TEditInt outside the box table, holding at most 4 characters.
    auto* zone = new TEditInt(form.get());
    zone->setObjectName(u"edZoneIndex"_s);
    zone->setMaxLength(4);
    (new QLabel(u"Δείκτης ζώνης:"_s, form.get()))->setBuddy(zone);
    // Shown and active so the focus can move into the box.
    ASSERT_TRUE(test::ShowActive(form.get()));
    Name(form.get(), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    Type(form.get(), u"edArea"_s, u"80"_s);
    // 12345 has 5 digits, more than 4, so SetFigure refuses it and leaves the box empty while
    // keeping the figure.
    ASSERT_FALSE(zone->SetFigure(12345));
    ASSERT_EQ(zone->text(), QString());
    test::RecordingShell shell;
    // Each command must stop with one message naming the box by its buddy label and the figure,
    // and must move the focus to the box.
    for (const char* command : {"miSave", "miPrint", "miPDF"}) {
        SCOPED_TRACE(command);
        const qsizetype told = prompts.texts().size();
        // The focus starts in another box, so finding it on zone shows that the command moved it.
        test::Find<QLineEdit>(form.get(), u"edArea"_s)->setFocus();
        test::Find<QAction>(form.get(), QLatin1String(command))->trigger();
        ASSERT_EQ(prompts.texts().size(), told + 1) << prompts.texts().join(u'|').toStdString();
        const QString said = prompts.texts().last();
        EXPECT_TRUE(said.contains(u"«Δείκτης ζώνης»"_s) && said.contains(u"12.345"_s))
            << said.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), zone);
    }
    // Nothing was saved, printed, asked or opened, and the form is still modified.
    EXPECT_TRUE(Rows(Files().tblKapa).empty());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(form->Modified());

    // 12 fits in four characters, so the save now goes through.
    ASSERT_TRUE(zone->SetFigure(12));
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_EQ(Rows(Files().tblKapa).size(), 1u);
    EXPECT_FALSE(form->Modified());
}

TEST_F(SheetKit, FacingPagesPairAndA3SheetsHoldTwoHalves) {
    const KapaRecord sheet;
    // All four pages, printed from an empty record.
    const SheetPrintout four = Printout(fourPages, sheet);
    const auto plan = [&](const QList<int>& chosen, SheetPaper paper) {
        QList<QList<int>> jobs;
        for (const SheetJob& job : PlanSheetJobs(four, chosen, true, false, paper)) {
            jobs << job.pages;
            EXPECT_EQ(job.duplex, Duplex::LongSide) << "every page here has a facing page";
        }
        return jobs;
    };
    // Pages 1–2 and 3–4 face each other, so each pair is one job.
    EXPECT_EQ(plan({1, 2, 3, 4}, SheetPaper::A4), (QList<QList<int>>{{1, 2}, {3, 4}}));
    // 2 and 3 are not a facing pair, so each is a job of its own.
    EXPECT_EQ(plan({2, 3}, SheetPaper::A4), (QList<QList<int>>{{2}, {3}}));
    EXPECT_EQ(plan({4}, SheetPaper::A4), (QList<QList<int>>{{4}}));
    // On A3 the four pages fit on two sheets, two halves each.
    EXPECT_EQ(SheetPrintUnits(four, SheetPaper::A3), 2);
    EXPECT_EQ(plan({1, 2}, SheetPaper::A3), (QList<QList<int>>{{1, 2}}));

    const QList<SheetJob> jobs = PlanSheetJobs(four, {1, 2}, true, false, SheetPaper::A3);
    EXPECT_TRUE(SendSheetJobs(four, jobs, 1, printer, {}, SheetPaper::A3).isEmpty());
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QList<DrawnPage>& sheets = printer.jobs[0].pages;
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, u"TINY_4+TINY_1"_s) << "folded: the last page beside the first";
    EXPECT_EQ(sheets[1].name, u"TINY_2+TINY_3"_s);
    EXPECT_EQ(sheets[0].paper, Paper::A3Landscape);
    // Two labels per page, two pages per sheet.
    ASSERT_EQ(sheets[0].labels.size(), 4);
    // The second page's labels are shifted right by half the landscape width.
    const double half = PaperSize(Paper::A3Landscape).width() / 2;
    EXPECT_DOUBLE_EQ(sheets[0].labels[0].rect.left(), 100);
    EXPECT_DOUBLE_EQ(sheets[0].labels[2].rect.left(), 100 + half);
}

} // namespace
