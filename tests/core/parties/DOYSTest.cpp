/*
 * Tests the tax-office picker TfiDOYS, which works on the already open Files().tblDOYS table,
 * along with the text parser and EnsureDOYSTable. SetUp writes five offices into a fresh table,
 * opens it and builds the dialog. TearDown destroys the dialog before closing the table. The tests
 * check that the list order, the grid row and the table's current record stay in step through
 * searches, order changes, export and selection.
 */
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/parties/DOYS.h"
#include "core/parties/DOYSData.h"
#include "core/parties/PartiesFixture.h"
#include "core/pickers/PickerWidgets.h"

namespace {

class DOYSTest : public PartiesFixture {
protected:
    void SetUp() override {
        // The rows are given as code and name, out of order, so both orders below must be produced
        // by the dialog.
        ASSERT_TRUE(CreateDOYSTable(u"Tables\\DOYS.DB"_s, {{u"3000"_s, u"ΑΤΤΙΚΗΣ ΔΟΚΙΜΗΣ"_s},
                                                           {u"1100"_s, u"ΑΘΗΝΩΝ ΔΟΚΙΜΗΣ"_s},
                                                           {u"2500"_s, u"Ωρωπού δοκιμής"_s},
                                                           {u"1200"_s, u"Άστρους δοκιμής"_s},
                                                           {u"0900"_s, u"ΒΟΛΟΥ ΔΟΚΙΜΗΣ"_s}}));
        ASSERT_TRUE(Files().tblDOYS.Open());
        list = std::make_unique<TfiDOYS>(Files().tblDOYS);
        grid = FindByName<PickerGrid>(list.get(), u"grJobs"_s);
    }
    void TearDown() override {
        // The dialog is destroyed while the table it works on is still open.
        list.reset();
        Files().tblDOYS.Close();
    }
    QStringList Names() const {
        QStringList out;
        for (const DOYSRow& r : list->Rows())
            out << r.Name;
        return out;
    }
    // value() yields a default row, whose name is empty, if the current row is out of range.
    QString CurrentName() const { return list->Rows().value(list->CurrentRow()).Name; }
    // Reads the table's current record, so tests can check that the table cursor follows the grid.
    QString TableName() const { return Files().tblDOYS.FieldByName(u"Name"_s).AsString(); }
    void ChooseOrder(int item) {
        FindByName<RadioGroup>(list.get(), u"rgIndexSelect"_s)->Item(item)->click();
    }

    std::unique_ptr<TfiDOYS> list;
    PickerGrid* grid = nullptr;
};

} // namespace

TEST_F(DOYSTest, OpensInNameOrderOnTheFirstRowWithTheTableThere) {
    EXPECT_EQ(list->windowTitle(), u"Κατάλογος Δ.Ο.Υ."_s);
    // The list opens on item 1, name order.
    EXPECT_EQ(FindByName<RadioGroup>(list.get(), u"rgIndexSelect"_s)->ItemIndex(), 1);
    // Accents and case aside: Θ comes before Σ, whatever the first letter's accent.
    EXPECT_EQ(Names(), (QStringList{u"ΑΘΗΝΩΝ ΔΟΚΙΜΗΣ"_s, u"Άστρους δοκιμής"_s, u"ΑΤΤΙΚΗΣ ΔΟΚΙΜΗΣ"_s,
                                    u"ΒΟΛΟΥ ΔΟΚΙΜΗΣ"_s, u"Ωρωπού δοκιμής"_s}));
    EXPECT_EQ(list->CurrentRow(), 0);
    // The table is positioned on the first row shown.
    EXPECT_EQ(TableName(), u"ΑΘΗΝΩΝ ΔΟΚΙΜΗΣ"_s);
}

TEST_F(DOYSTest, LatinKeysAAndTSearchForAlphaTau) {
    test::TypeText(grid, u"at"_s);
    EXPECT_EQ(FindByName<QLineEdit>(list.get(), u"edFastEdit"_s)->text(), u"ΑΤ"_s);
    // For ΑΤ, ΑΘΗΝΩΝ (Θ) and ΑΣΤΡΟΥΣ (Σ) sort before it, so ΑΤΤΙΚΗΣ is the first at or after it,
    // and the table moves there too.
    EXPECT_EQ(CurrentName(), u"ΑΤΤΙΚΗΣ ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(TableName(), u"ΑΤΤΙΚΗΣ ΔΟΚΙΜΗΣ"_s);
    // Accents aside, and stopping on the nearest that follows.
    QTest::keyClick(grid, Qt::Key_Backspace);
    test::TypeText(grid, u"ασ"_s);
    // After Backspace empties the box, ΑΣ finds ΑΣΤΡΟΥΣ because the accent is ignored.
    EXPECT_EQ(CurrentName(), u"Άστρους δοκιμής"_s);
    QTest::keyClick(grid, Qt::Key_Home);
    test::TypeText(grid, u"z"_s); // Ζ
    // No name starts at Ζ through Ψ, so the search stops on Ωρωπού, the nearest that follows.
    EXPECT_EQ(CurrentName(), u"Ωρωπού δοκιμής"_s);
    // Typed straight into the box, Latin letters become Greek capitals too.
    auto* box = FindByName<QLineEdit>(list.get(), u"edFastEdit"_s);
    box->clear();
    test::TypeText(box, u"bo"_s);
    EXPECT_EQ(box->text(), u"ΒΟ"_s);
    EXPECT_EQ(CurrentName(), u"ΒΟΛΟΥ ΔΟΚΙΜΗΣ"_s);
}

TEST_F(DOYSTest, InCodeOrderDigitsFindTheOfficeByItsCode) {
    ChooseOrder(0);
    EXPECT_EQ(list->CurrentRow(), 0);
    // Item 0 switches the table's index to Code as well as the grid order.
    EXPECT_EQ(Files().tblDOYS.IndexFields(), QStringList{u"Code"_s});
    test::TypeText(grid, u"12"_s);
    // As text, "1100" sorts before "12" and "1200" after it, so the office with code 1200 is
    // found.
    EXPECT_EQ(CurrentName(), u"Άστρους δοκιμής"_s);
    EXPECT_EQ(Files().tblDOYS.FieldByName(u"Code"_s).AsString(), u"1200"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(list->result(), QDialog::Accepted);
}

TEST_F(DOYSTest, TheExportWritesTheListInTheOrderShown) {
    office.WriteFile(u"doys.txt"_s, "old contents that must go\r\n");
    ChooseOrder(0);
    FindByName<QPushButton>(list.get(), u"Button1"_s)->click();
    // The file is rewritten, not appended, in code order, one "name;code" line per office ending
    // in CRLF.
    EXPECT_EQ(office.ReadFile(u"doys.txt"_s), QByteArray("ΒΟΛΟΥ ΔΟΚΙΜΗΣ;0900\r\n"
                                                         "ΑΘΗΝΩΝ ΔΟΚΙΜΗΣ;1100\r\n"
                                                         "Άστρους δοκιμής;1200\r\n"
                                                         "Ωρωπού δοκιμής;2500\r\n"
                                                         "ΑΤΤΙΚΗΣ ΔΟΚΙΜΗΣ;3000\r\n"));
    // After the export the table and the grid both sit on the last row.
    EXPECT_EQ(TableName(), u"ΑΤΤΙΚΗΣ ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(list->CurrentRow(), 4);
    EXPECT_EQ(prompts.texts(),
              QStringList{
                  u"Ο κατάλογος των Δ.Ο.Υ. γράφτηκε στο αρχείο %1/doys.txt."_s.arg(office.path())});
    EXPECT_EQ(FindByName<QPushButton>(list.get(), u"Button1"_s)->text(), u"Εξαγωγή σε αρχείο"_s);
}

TEST_F(DOYSTest, AFailedExportIsReportedNotPassedOver) {
    // A folder in the file's place cannot be replaced by the export, whoever runs it.
    ASSERT_TRUE(QDir(office.path()).mkdir(u"doys.txt"_s));
    FindByName<QPushButton>(list.get(), u"Button1"_s)->click();
    ASSERT_EQ(prompts.texts().size(), 1);
    // The message starts with the file path, and any text after it is free.
    EXPECT_TRUE(prompts.texts().first().startsWith(
        u"Δεν ήταν δυνατή η αποθήκευση του αρχείου %1/doys.txt."_s.arg(office.path())))
        << prompts.texts().first().toStdString();
    // The failure is reported as an error, not as a plain message.
    EXPECT_EQ(prompts.asked().front().kind, PromptKind::Error);
}

TEST_F(DOYSTest, SelectGivesTheChosenNameAndClosesTheTable) {
    // SelectDOY opens the table itself, so the fixture's dialog and table are closed first.
    list.reset();
    Files().tblDOYS.Close();
    prompts.OnDialog(Then([](QDialog& d) {
        auto* g = FindByName<PickerGrid>(&d, u"grJobs"_s);
        test::TypeText(g, u"b"_s);
        QTest::keyClick(g, Qt::Key_Return);
    }));
    QString name = u"ΠΡΙΝ"_s;
    EXPECT_TRUE(SelectDOY(name));
    EXPECT_EQ(name, u"ΒΟΛΟΥ ΔΟΚΙΜΗΣ"_s);
    // The table is closed again after a choice.
    EXPECT_FALSE(Files().tblDOYS.IsOpen());

    prompts.OnDialog(Then([](QDialog& d) {
        QTest::keyClick(FindByName<PickerGrid>(&d, u"grJobs"_s), Qt::Key_Escape);
    }));
    // Esc returns false, leaves the name as it was and still closes the table.
    EXPECT_FALSE(SelectDOY(name));
    EXPECT_EQ(name, u"ΒΟΛΟΥ ΔΟΚΙΜΗΣ"_s);
    EXPECT_FALSE(Files().tblDOYS.IsOpen());
}

TEST(DOYSData, TheShippedListIsASampleInTheFormatTheLoaderReads) {
    QFile shipped(test::SourceDir() + u"/data/doys.csv"_s);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QList<DOYSRow> rows;
    QString error;
    ASSERT_TRUE(ParseDOYSText(shipped.readAll(), &rows, &error)) << error.toStdString();
    ASSERT_FALSE(rows.isEmpty());
    // Each shipped row's name must contain both marker words, so the file holds only sample data.
    for (const DOYSRow& r : rows)
        EXPECT_TRUE(r.Name.contains(u"ΔΟΚΙΜΗΣ"_s) && r.Name.contains(u"ΔΕΙΓΜΑ"_s))
            << r.Name.toStdString();
}

TEST(DOYSData, ParsingSkipsCommentsAndRefusesMalformedLines) {
    QList<DOYSRow> rows;
    QString error;
    // Comment and blank lines are skipped, and code and name are trimmed. Only the first ';'
    // splits a line, so "2;Β;Γ" keeps Β;Γ as the name.
    ASSERT_TRUE(ParseDOYSText("# comment\r\n\r\n 1101 ; Α΄ ΔΟΚΙΜΗΣ \r\n2;Β;Γ\n", &rows, &error));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Code, u"1101"_s);
    EXPECT_EQ(rows[0].Name, u"Α΄ ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(rows[1].Name, u"Β;Γ"_s);
    for (const char* bad :
         {"1101 ΧΩΡΙΣ ΔΙΑΧΩΡΙΣΤΙΚΟ", ";ΧΩΡΙΣ ΚΩΔΙΚΟ", "12345678901;ΜΑΚΡΥΣ ΚΩΔΙΚΟΣ"}) {
        EXPECT_FALSE(ParseDOYSText(QByteArray("# x\n") + bad, &rows, &error)) << bad;
        EXPECT_EQ(error,
                  u"Λανθασμένη γραμμή 2 στον κατάλογο των Δ.Ο.Υ.: "_s + QString::fromUtf8(bad));
        // A refused text leaves no rows behind.
        EXPECT_TRUE(rows.isEmpty());
    }
}

using ShippedDOYS = OfficeFixture;

TEST_F(ShippedDOYS, ANewOfficeGetsTheShippedListAndAnExistingOneKeepsItsOwn) {
    QString error;
    // A new office gets a table filled from the shipped list, two rows here.
    ASSERT_TRUE(EnsureDOYSTable(&error)) << error.toStdString();
    OfficeTable& t = Files().tblDOYS;
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName(u"Code"_s).AsString(), u"0001"_s);
    ASSERT_TRUE(t.Delete());
    t.Close();
    // A second call finds the table and leaves it as it is, so the deleted row is not put back.
    ASSERT_TRUE(EnsureDOYSTable(&error));
    ASSERT_TRUE(t.Open());
    EXPECT_EQ(t.RecordCount(), 1);
    t.Close();
}
