/*
 * Each Kind row drives one saved sheet: SaveEach builds the form, types the shared price and
 * permit date, enters the kind's own boxes, checks lbAxia and saves, clearing the record first.
 * Both tests call SaveEach first and then read the two saved rows back. The first reads them
 * through the Κ list's selection, preview labels and off-screen PDF. The second reads them through
 * the act's recalculation and a walk over the Kapa table. Both expect the rows in Kinds() order,
 * house first.
 */
#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "common/PdfTools.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/list/FYAAList.h"
#include "valuesheets/list/HostStub.h"

// Saved detached house and premises sheets in the act's Κ list: the preview's value line, the
// PDF written off screen, and the act's recalculation of each from its record.

namespace {

class KapaKinds : public KapaFixture<TfiK2> {
protected:
    // The fixture's form is K2, so the premises form is registered here as well because this file
    // saves and reads both kinds.
    KapaKinds() { TfiK3::Register(); }

    // Each kind's example with a permit of 01/06/2013 (4 years by the count on 2018/12/31,
    // 0,90): the house 233.730,00 × 0,90, the premises, to be expropriated, 66.640,00 × 0,90.
    struct Kind {
        // 12 for the house and 13 for the premises; compared with the list's SelKind and with the
        // loaded record's EntType.
        qint32 entType;
        std::unique_ptr<QWidget> (*make)();
        std::vector<std::pair<const char*, const char*>> typed;
        const char* descr;
        const char* value;
        const char* pdf;
        const char* title;        // page 1's
        const char* page2;        // a box of page 2 as printed
        const char* recalculated; // 6 years on 2021/03/01: 0,80
    };
    // A static local, built once, so every call returns the same rows in the same order, which the
    // tests index by list row.
    static const std::vector<Kind>& Kinds() {
        static const std::vector<Kind> kinds = {
            {12,
             [] { return std::unique_ptr<QWidget>(new TfiK2); },
             {{"ed203", "150"}, {"ed204", "20"}, {"ed206", "30"}, {"ed208", "40"}, {"cb207", ""}},
             "ΜΟΝΟΚΑΤΟΙΚΙΑ ΛΑΚΚΑ",
             "210.357,00",
             "K2.Pdf",
             "ΓΙΑ ΜΟΝΟΚΑΤΟΙΚΙΑ",
             "185,50",
             "186.984,00"},
            {13,
             [] { return std::unique_ptr<QWidget>(new TfiK3); },
             {{"ed303", "80"}, {"cb304", ""}, {"edTotalSurf", "250"}, {"cb322", ""}},
             "ΚΑΤΑΣΤΗΜΑ ΙΣΟΓΕΙΟ",
             "59.976,00",
             "K3.Pdf",
             "ΓΙΑ ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ",
             "1.400,00",
             "53.312,00"},
        };
        return kinds;
    }
    void SaveEach() {
        for (const Kind& k : Kinds()) {
            Core().CurKapa.Clear();
            auto form = k.make();
            Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(QString::fromUtf8(k.descr));
            Type(form.get(), u"edEkkinisi"_s, u"1000"_s);
            // Typed before the kind's boxes so the value checked below already carries the 0,90
            // age factor: 233.730,00 × 0,90 = 210.357,00 and 66.640,00 × 0,90 = 59.976,00.
            Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
            Enter(form.get(), k.typed);
            EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString::fromUtf8(k.value));
            // The key Save returns is not needed; rows are matched by order.
            Save(form.get());
        }
    }
};

} // namespace

// HostStub and RecordingShell are set up before anything runs, so a docked form or an opened file
// is caught instead of shown.
TEST_F(KapaKinds, TheListPreviewsAndExportsEachKind) {
    HostStub host;
    test::RecordingShell shell;
    SaveEach();
    TfiFYAAList list(SheetFamily::Kapa, SavedRows());
    auto* rows = test::Find<QTableWidget>(&list, u"sgEntypa"_s);
    ASSERT_EQ(rows->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const Kind& k = Kinds()[row];
        SCOPED_TRACE(k.pdf);
        rows->selectRow(row);
        EXPECT_EQ(list.SelKind, k.entType);
        EXPECT_EQ(test::Find<QLabel>(&list, u"lb9"_s)->text(), QString::fromUtf8(k.value))
            << "the sheet's total";
        // Only the premises row fills lb8; the house row leaves it empty.
        EXPECT_EQ(test::Find<QLabel>(&list, u"lb8"_s)->text(),
                  k.entType == 13 ? u"Απαλλοτριωτέο"_s : QString());
        // Cleared per row so each export's single opened file is counted on its own.
        shell.opened.clear();
        test::Click(&list, u"imPDF"_s);
        EXPECT_FALSE(host.form) << "nothing docked";
        ASSERT_EQ(shell.opened.size(), 1);
        const QString path = shell.opened[0].toLocalFile();
        EXPECT_TRUE(path.endsWith(u"/PRINTS/"_s + QString::fromLatin1(k.pdf)))
            << path.toStdString();
        const QStringList pages = test::PdfPageTexts(path);
        ASSERT_EQ(pages.size(), 3);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(k.title)));
        EXPECT_TRUE(pages[1].contains(QString::fromUtf8(k.page2)));
        EXPECT_TRUE(pages[2].contains(QString::fromUtf8(k.value)));
    }
}

// On 2021/03/01 the 2013 permit counts 6 years, so 0,80 replaces 0,90: 233.730,00 × 0,80 =
// 186.984,00 and 66.640,00 × 0,80 = 53.312,00.
TEST_F(KapaKinds, TheActsRecalculationComputesEachKindFromItsRecord) {
    SaveEach();
    Core().CurPraxi.SetAxiesCalcDate(u"2021/03/01"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 2);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    OfficeTable& t = Files().tblKapa;
    ASSERT_TRUE(t.Open());
    QStringList values;
    for (t.First(); !t.Eof(); t.Next()) {
        ASSERT_TRUE(LoadKapaEntypo(t));
        // The two kinds keep their total in different boxes, so the box is chosen by the loaded
        // record's kind.
        const NumberTextField total =
            Core().CurKapa.EntType == 12 ? KapaLayout::K2::ed232 : KapaLayout::K3::ed340;
        values << Core().CurKapa.image.Get(total);
    }
    t.Close();
    QStringList expected;
    for (const Kind& k : Kinds())
        expected << QString::fromUtf8(k.recalculated);
    EXPECT_EQ(values, expected);
}
