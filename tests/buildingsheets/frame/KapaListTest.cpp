/*
 * SaveExample fills and saves one residence sheet and gives its key. The first test reopens that
 * sheet through the list dialog into the stub host, then exports it from a fresh list that docks
 * nothing. The second test recalculates the act at a later date and reads the saved record back
 * from the Kapa table.
 */
#include <QAction>
#include <QTableWidget>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "common/PdfTools.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/list/FYAAList.h"
#include "valuesheets/list/HostStub.h"

// Saved residence sheets in the act's Κ list: opened docked and unchanged, written to PDF off
// screen, and recalculated with the act keeping the building area's band.

namespace {

class KapaList : public KapaFixture<TfiK1> {
protected:
    // 1.400 × 115 × 1,10 (the whole building's 250 m²) = 177.100,00, half to the first owner.
    qint32 SaveExample(const QString& descr) {
        auto form = NewKapa();
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(descr);
        Type(form.get(), u"edEkkinisi"_s, u"1000"_s);
        Type(form.get(), u"ed103"_s, u"100"_s);
        Tick(form.get(), u"cb101"_s);
        Type(form.get(), u"edTotalSurf"_s, u"250"_s);
        // The first owner's 50 % of 177.100,00 gives the 88.550,00 checked in both tests.
        Type(form.get(), u"edPososto1"_s, u"50"_s);
        return Save(form.get());
    }
};

} // namespace

TEST_F(KapaList, ASavedSheetOpensUnchangedAndExportsItsPages) {
    HostStub host;
    test::RecordingShell shell;
    const qint32 aa = SaveExample(u"ΔΙΑΜΕΡΙΣΜΑ Α1"_s);
    Core().CurKapa.Clear();
    // Answers the list dialog by selecting its first row and pressing btOpen, which docks the
    // sheet in the host.
    prompts.OnDialog([](QDialog& d) {
        test::Find<QTableWidget>(&d, u"sgEntypa"_s)->selectRow(0);
        test::Click(&d, u"btOpen"_s);
        return d.result();
    });
    TfiFYAAList::Show(SheetFamily::Kapa);
    ASSERT_TRUE(host.form);
    EXPECT_EQ(Box<TEditInt>(host.form.get(), u"edKCode"_s)->Value, aa);
    EXPECT_EQ(Shown(host.form.get(), u"ed140"_s), u"177.100,00"_s);
    EXPECT_EQ(Shown(host.form.get(), u"edAxiaMeridioy1"_s), u"88.550,00"_s);
    EXPECT_FALSE(host.form->Modified());
    // The docked form is dropped and the notice is set, so the export below can be shown to dock
    // nothing and leave the notice as it was.
    host.form.reset();
    host.notice = true;
    // Counted now so any print-settings or range dialog raised by the export would show as a
    // difference.
    const auto dialogs = prompts.dialogsShown().size();

    TfiFYAAList list(SheetFamily::Kapa, SavedRows());
    test::Find<QTableWidget>(&list, u"sgEntypa"_s)->selectRow(0);
    test::Click(&list, u"imPDF"_s);
    EXPECT_FALSE(host.form) << "nothing docked";
    EXPECT_EQ(prompts.dialogsShown().size(), dialogs) << "no print settings, no range";
    ASSERT_EQ(shell.opened.size(), 1);
    const QString path = shell.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith(u"/PRINTS/K1.Pdf"_s)) << path.toStdString();
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[2].contains(u"177.100,00"_s));
    EXPECT_TRUE(host.notice) << "the main window's save notice untouched";
}

TEST_F(KapaList, TheActsRecalculationKeepsTheBandTheSheetChose) {
    SaveExample(u"ΔΙΑΜΕΡΙΣΜΑ Α1"_s);
    Core().CurPraxi.SetAxiesCalcDate(u"2021/03/01"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 1);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    OfficeTable& t = Files().tblKapa;
    ASSERT_TRUE(t.Open());
    t.First();
    ASSERT_TRUE(LoadKapaEntypo(t));
    t.Close();
    const RecordImage& image = Core().CurKapa.image;
    // The value must stay 177.100,00, which needs the 1,10 factor from the whole building's 250 m²
    // to survive recalculation from the record.
    EXPECT_EQ(image.Get(KapaLayout::K1::ed140), u"177.100,00"_s);
    EXPECT_EQ(image.Get(KapaLayout::AxiesCalcDate), u"2021/03/01"_s);
    EXPECT_EQ(image.Get(At(KapaLayout::Persons, SheetPerson::AxiaMeridioy)), u"88.550,00"_s);
}
