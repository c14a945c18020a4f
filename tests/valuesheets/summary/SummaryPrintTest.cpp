/*
 * Drives the summary command on real sheet forms and reads back the PDFs it writes in the current
 * act's PRINTS folder. RecordingShell records each file the command asks to open, and the
 * fixture's prompts collects the message texts shown. One test types boxes without saving and
 * checks the printed text, then holds the file open to check that a second print is refused with a
 * message and nothing written. The land tests read zone texts from the fixture's reference tables
 * and print both the picker's details page and the sheet's summary.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "common/HeldFile.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "platform/base/Paths.h"
#include "refdata/pickers/DimList_G.h"
#include "valuesheets/aaghs/AaghsFixture.h"
#include "valuesheets/fyaa5/FYAA5.h"
#include "valuesheets/summary/SummPrint.h"

using namespace Qt::StringLiterals;

namespace {

// Resolves a print file name inside the folder of the act currently open in Core().
QString PrintsPath(const QString& name) {
    return OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\"_s + name);
}

// Expects exactly one page. value(0) gives an empty string when there is none, so the later
// contains checks fail instead of crashing.
QString PdfText(const QString& path) {
    const QStringList pages = test::PdfPageTexts(path);
    EXPECT_EQ(pages.size(), 1) << path.toStdString();
    return pages.value(0);
}

class SummaryOfFyaa5 : public SheetFixture<TfiFYAA5> {};

// The command takes the boxes as typed (no save, no computation of its own), writes
// Report_K.Pdf and opens it; the file held open by another program is told and left.
TEST_F(SummaryOfFyaa5, WritesTheBoxesAsTypedAndLeavesAFileHeldOpen) {
    test::RecordingShell shell;
    auto form = NewSheet();
    QAction* summ = test::Find<QAction>(form.get(), u"miSumm"_s);
    EXPECT_TRUE(summ->isEnabled());
    EXPECT_EQ(summ->toolTip(), u"Περίληψη"_s) << "no reason given";
    // The boxes are ticked and typed but never saved: the PDF must still show them, with "12,5"
    // reformatted to two decimals.
    Tick(form.get(), u"cb504"_s);
    Type(form.get(), u"ed505"_s, u"12,5"_s);
    summ->trigger();
    const QString path = PrintsPath(u"Report_K.Pdf"_s);
    ASSERT_EQ(shell.opened.size(), 1);
    const QString text = PdfText(path);
    for (const QString& shown :
         {u"ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ"_s, u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s, u"Πυλωτή"_s, u"12,50"_s, u"31/12/2018"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // No owner was entered, so the owner captions must be absent too.
    EXPECT_FALSE(text.contains(u"Ονοματεπώνυμο"_s)) << "no owner, no captions";
    EXPECT_TRUE(prompts.texts().isEmpty());

    qint64 size = 0;
    {
        // While the holder keeps the PDF open, the second trigger must not overwrite it. The size
        // recorded before the trigger is compared after the scope ends.
        const test::HeldFile holder(path);
        ASSERT_TRUE(holder.held());
        size = QFileInfo(path).size();
        summ->trigger();
    }
    // One message naming the file, the size unchanged, and still only the first open: the held
    // file was left alone.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"Report_K.Pdf"_s)) << prompts.texts()[0].toStdString();
    EXPECT_TRUE(prompts.texts()[0].startsWith(u"Το αρχείο της περίληψης"_s));
    EXPECT_EQ(QFileInfo(path).size(), size) << "nothing written";
    EXPECT_EQ(shell.opened.size(), 1);
}

class SummaryOfLand : public AaghsRefFixture {};

// The land-zone cases by the sheet's area code and indexes: the last starting case of area 1,
// whatever cases of the other kinds follow it; an area that is not there gives none.
TEST_F(SummaryOfLand, ReadsTheChosenCasesFromTheLandZoneTables) {
    namespace A = AaghsLayout;
    AaghsRecord sheet;
    // Area code "1" with these indexes selects one case of each kind from that area's tables.
    sheet.image.Set(A::SelectedDimCode, u"1"_s);
    sheet.image.Set(A::ABAIndex, qint16(1));
    sheet.image.Set(A::EBA1Index, qint16(1));
    sheet.image.Set(A::EBA2Index, qint16(0));
    AaghsZoneTexts texts = ReadAaghsZoneTexts(sheet.image);
    EXPECT_EQ(texts.aba, u"Εκτός ζώνης οικισμού"_s);
    EXPECT_EQ(texts.eba1, u"Με πρόσωπο σε δημοτική οδό"_s);
    EXPECT_EQ(texts.eba2, u"Παραλία ΔΟΚΙΜΗΣ"_s);
    // An unknown code, an empty one and a non-numeric one must each give three empty texts without
    // raising a message.
    for (const QString& code : {u"9"_s, u""_s, u"x"_s}) {
        sheet.image.Set(A::SelectedDimCode, code);
        texts = ReadAaghsZoneTexts(sheet.image);
        EXPECT_TRUE(texts.aba.isEmpty() && texts.eba1.isEmpty() && texts.eba2.isEmpty())
            << code.toStdString();
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The land sheet's summary as typed, with the cases chosen in its picker; the picker's
// "Εκτύπωση Επιλογών" prints the area's lists.
TEST_F(SummaryOfLand, TheSheetsSummaryAndThePickersDetailsPage) {
    test::RecordingShell shell;
    auto form = NewLand();
    TypeExample(form.get());
    // The handler picks the row whose first cell is "1" and clicks the print label, which writes
    // the details PDF. It then sets the first choice and confirms with btSelectDimo.
    prompts.OnDialog([](QDialog& d) {
        auto& list = dynamic_cast<TfiDimoiList_G&>(d);
        for (int r = 0; r < list.Rows().rowCount(); ++r) {
            if (list.Cell(r, 0) == u"1"_s)
                list.SetCurrentRow(r);
        }
        d.show();
        QTest::mouseClick(test::Find<QLabel>(&d, u"lbPrintEpiloges"_s), Qt::LeftButton);
        AghsChoice c;
        c.aba = 1;
        list.SetChoice(c);
        test::Click(&d, u"btSelectDimo"_s);
        return d.result();
    });
    test::Click(form.get(), u"btGetDimo"_s);
    ASSERT_EQ(shell.opened.size(), 1);
    const QString details = PdfText(PrintsPath(u"Report_AAGHS_Geo.Pdf"_s));
    for (const QString& shown :
         {u"Δ.Κ. ΔΟΚΙΜΗΣ"_s, u"Εκτός ζώνης οικισμού"_s, u"2.Με πρόσωπο σε δημοτική οδό"_s,
          u"1.Παραλία ΔΟΚΙΜΗΣ"_s, u"Μέχρι 100 μέτρα"_s})
        EXPECT_TRUE(details.contains(shown)) << shown.toStdString() << "\n"
                                             << details.toStdString();

    // The summary is printed after the picker, so it is the second file opened and carries the
    // chosen case.
    test::Find<QAction>(form.get(), u"miSumm"_s)->trigger();
    ASSERT_EQ(shell.opened.size(), 2);
    const QString summary = PdfText(PrintsPath(u"Report_AAGHS.Pdf"_s));
    for (const QString& shown : {u"Αγροτεμάχιο"_s, u"Εκτός ζώνης οικισμού"_s, u"10.000,00"_s})
        EXPECT_TRUE(summary.contains(shown)) << shown.toStdString() << "\n"
                                             << summary.toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
