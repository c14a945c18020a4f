/*
 * Checks the transfer's assessment note in three steps: FillEkaFma turning a ready FmaNoteGrid
 * into page labels, FmaAssessmentGrid building that grid from a saved FmaRecord, and
 * PrintFmaAssessment sending the note through the print dialog. The print test uses a fixture that
 * directs print output into a RecordingSink for its whole life and answers each dialog through
 * ScriptedPrompts. Jobs, pages and messages are therefore read back instead of reaching a printer.
 * Declaration() supplies the record whose grid the last two tests expect.
 */
#include <QDialog>
#include <QSpinBox>

#include "common/TestSupport.h"
#include "declarations/fma/FMAPrint.h"
#include "declarations/fma/FMATax.h"
#include "platform/pages/PdfDocument.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// The transfer's assessment note: its labels from the tax grid, the grid computed afresh from
// the saved declaration, and the note on the printer as many times as the dialog's copies.

using namespace Qt::StringLiterals;

namespace {

// One buyer and one seller at "100", 400.000,00 above the price 350.000,00; first residence on
// a dwelling, married with two children.
FmaRecord Declaration() {
    namespace L = FmaLayout;
    FmaRecord fma;
    RecordImage& image = fma.image;
    image.Set(At(L::Buyer(1), FmaParty::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    image.Set(At(L::Buyer(1), FmaParty::Name), u"ΓΙΩΡΓΟΣ"_s);
    image.Set(At(L::Buyer(1), FmaParty::PK), u"100"_s);
    image.Set(At(L::Seller(1), FmaParty::BigName), u"ΓΕΩΡΓΙΟΥ"_s);
    image.Set(At(L::Seller(1), FmaParty::PK), u"100"_s);
    image.Set(L::FullAxia, u"400.000,00"_s);
    image.Set(L::Timima, u"350.000,00"_s);
    // First residence with status 0, two children and Oikopedo "0" gives the 300.000,00 exemption
    // the grid test expects: 400.000,00 less 300.000,00 leaves 100.000,00 taxable.
    image.Set(L::ApalFirst, true);
    image.Set(L::Katast, 0);
    image.Set(L::Tekna, 2);
    image.Set(L::Ypoboli, 1);
    image.Set(L::Oikopedo, u"0"_s);
    return fma;
}

// Setting the sink in the constructor and clearing it in the destructor keeps each test's jobs in
// its own printer, and leaves no output pointing at a destroyed sink.
class FMAPrintNote : public testing::Test {
protected:
    FMAPrintNote() { SetPrintOutput(&printer); }
    ~FMAPrintNote() override { SetPrintOutput(nullptr); }

    test::ScriptedPrompts prompts;
    RecordingSink printer;
};

} // namespace

TEST(FMAPrintNoteFill, LabelsTakeTheGridPaddedAsShown) {
    FmaNoteGrid grid;
    // Slots 2 to 4 are empty so that an empty name is seen to fill its label with 30 spaces, just
    // as a short name is padded.
    grid.names = {u"Α ΒΓ."_s, u""_s, u""_s, u""_s, u"Ε ΖΗ."_s};
    // Eleven rows of six columns. Cell labels are qrN, then the zero-based column, then the row:
    // qrN14 is column 2, row 4, holding "4.2". Column 4 stays null so qrN311 must come out empty
    // rather than padded.
    for (int r = 0; r < 11; ++r) {
        grid.titles[r] = u"Γραμμή %1"_s.arg(r + 1);
        for (int c = 0; c < 6; ++c)
            grid.cells[r][c] = c == 3 ? QString() : u"%1.%2"_s.arg(r + 1).arg(c + 1);
    }
    const PageFill fill = FillEkaFma(grid);
    const struct {
        const char* label;
        QString text;
    } cases[] = {
        {"qrn1", u"Α ΒΓ."_s.leftJustified(30)},
        {"qrn2", QString(30, u' ')},
        {"qrN5", u"Ε ΖΗ."_s.leftJustified(30)},
        {"qreka1", u"Γραμμή 1"_s.leftJustified(30)},
        {"qreka11", u"Γραμμή 11"_s.leftJustified(30)},
        {"qrN01", u"1.1"_s},
        {"qrN011", u"11.1"_s},
        {"qrN14", u"4.2"_s},
        {"qrN311", u""_s},
        {"qrN511", u"11.6"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fill.FindText(QString::fromLatin1(c.label)), c.text) << c.label;
    // Five names, eleven titles and 66 cells make 82 texts, so no other label may be filled.
    EXPECT_EQ(fill.TextCount(), 5 + 11 + 66);
}

TEST(FMAPrintNoteFill, TheGridIsComputedFromTheRecord) {
    const FmaNoteGrid grid = FmaAssessmentGrid(Declaration());
    // The name slot joins the big name with the first two letters of the first name and a dot, so
    // ΓΙΩΡΓΟΣ becomes ΓΙ. after the surname.
    EXPECT_EQ(grid.names[0], u"ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙ."_s);
    EXPECT_EQ(grid.names[1], QString()) << "an empty slot heads nothing";
    EXPECT_EQ(grid.titles[0], FmaTax::kRowTitles[0]);
    // The amounts trace 400.000,00 less the 300.000,00 exemption: 100.000,00 is taxable, 3 % of it
    // is 3.000,00, 3 % of that is 90,00, and the total is 3.090,00.
    const struct {
        int row, column;
        QString text;
    } cells[] = {
        {1, 1, u"400.000,00"_s}, {2, 1, u"300.000,00"_s}, {3, 1, u"100.000,00"_s},
        {4, 1, u"3.000,00"_s},   {4, 2, u"3.000,00"_s},   {7, 2, u"90,00"_s},
        {9, 2, u"3.090,00"_s},   {11, 1, u"3.090,00"_s},  {11, 3, u""_s},
    };
    for (const auto& c : cells)
        EXPECT_EQ(grid.cells[c.row - 1][c.column - 1], c.text) << c.row << "," << c.column;

    // No seller: the computation stops and the note shows no amount.
    FmaRecord unsold = Declaration();
    // Clearing the seller's share and name leaves no first seller, so nothing is computed and
    // every cell stays empty.
    unsold.image.Set(At(FmaLayout::Seller(1), FmaParty::PK), QString());
    unsold.image.Set(At(FmaLayout::Seller(1), FmaParty::BigName), QString());
    for (const auto& row : FmaAssessmentGrid(unsold).cells) {
        for (const QString& cell : row)
            EXPECT_EQ(cell, QString());
    }
}

TEST_F(FMAPrintNote, CopiesPrintThatManyNotesAndARangePrintsNone) {
    int highest = 0;
    // The handler records how many pages the dialog offers, which is one for the note, and asks
    // for three copies.
    prompts.OnDialog([&](QDialog& d) {
        highest = test::Find<QSpinBox>(&d, u"edToPage"_s)->maximum();
        test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(3);
        return int(QDialog::Accepted);
    });
    PrintFmaAssessment(Declaration());
    EXPECT_EQ(highest, 1);
    // Three copies come out as three separate one-page jobs, each of which carries copies 1.
    ASSERT_EQ(JobPageNames(printer),
              (QList<QStringList>{{u"EKAFMA"_s}, {u"EKAFMA"_s}, {u"EKAFMA"_s}}));
    const DrawnPage& note = printer.jobs[0].pages[0];
    EXPECT_EQ(note.Text(u"qrN111"_s), u"3.090,00"_s);
    EXPECT_EQ(note.Text(u"qrn1"_s).trimmed(), u"ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙ."_s);
    EXPECT_EQ(printer.jobs[0].title, u"Εκκαθαριστικό σημείωμα Φόρου Μεταβίβασης Ακινήτου"_s);
    EXPECT_EQ(printer.jobs[0].copies, 1);
    // ILVARO_PAGES_OUT keeps the note as a PDF for looking it over.
    if (const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT"); !kept.isEmpty()) {
        PdfDocument pdf(kept + u"/EKAFMA.pdf"_s);
        QString error;
        EXPECT_TRUE(pdf.Send(printer.jobs[0], &error) && pdf.Finish(&error));
    }

    printer.jobs.clear();
    // Answering through the page range, and then rejecting the dialog, both leave no job and no
    // message.
    prompts.OnDialog([](QDialog& d) { return AnswerPageRange(d, 1, 1); });
    PrintFmaAssessment(Declaration());
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    PrintFmaAssessment(Declaration());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}
