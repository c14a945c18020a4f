/*
 * Drives the frame's summary command on a residence sheet and an industrial-building sheet, then
 * reads back the PDF it writes for the current act. Each test fills boxes through the fixture's
 * helpers, triggers the miSumm action, and checks three things: that the shell opened one file,
 * that the kind's caption and the typed and computed amounts appear in the text, and that no
 * prompt was raised.
 */
#include <QAction>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k4/K4.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "platform/base/Paths.h"

// A building sheet's summary comes from the frame: the residence's and the industrial
// building's as typed, with the sheet's own value, into the act's Report_K.Pdf.

namespace {

// Reads the current act's summary PDF and fails on any page count but one. On no pages, value(0)
// gives an empty text, so the contains checks fail instead of crashing.
QString SummaryText() {
    const QStringList pages = test::PdfPageTexts(
        OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\Report_K.Pdf"_s));
    EXPECT_EQ(pages.size(), 1);
    return pages.value(0);
}

class KapaSummary : public KapaFixture<TfiK1> {};

TEST_F(KapaSummary, TheFramesCommandWritesTheSheetAsTyped) {
    // Captures what the command hands the shell to open, so the report is counted without a viewer
    // starting.
    test::RecordingShell shell;
    auto form = NewKapa();
    QAction* summ = test::Find<QAction>(form.get(), u"miSumm"_s);
    EXPECT_TRUE(summ->isEnabled());
    EXPECT_EQ(summ->toolTip(), u"Περίληψη"_s) << "no reason given";
    Type(form.get(), u"edEkkinisi"_s, u"1000"_s);
    Type(form.get(), u"ed103"_s, u"100"_s);
    Tick(form.get(), u"cb101"_s);
    summ->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    const QString text = SummaryText();
    // 161.000,00€ is 1.400,00 per m² (the price raised into ed102) × 115,00 m² (100 m² × 1,15 for
    // pilotis) × 1,00, the first size band.
    for (const QString& shown :
         {u"ΚΑΤΟΙΚΙΑ ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΑΣ"_s, u"1.000,00€"_s, u"100,00"_s, u"161.000,00€"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty());
}

class KapaSummaryK4 : public KapaFixture<TfiK4> {};

TEST_F(KapaSummaryK4, AnIndustrialBuildingPrintsItsAreaAndKind) {
    test::RecordingShell shell;
    auto form = NewKapa();
    Type(form.get(), u"ed408"_s, u"1250"_s);
    test::Find<QAction>(form.get(), u"miSumm"_s)->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    const QString text = SummaryText();
    for (const QString& shown : {u"ΣΤΑΘΜΟΙ ΑΥΤΟΚΙΝΗΤΩΝ - ΒΙΟΜΗΧΑΝΙΚΑ ΚΤΙΡΙΑ"_s, u"1.250,00"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
