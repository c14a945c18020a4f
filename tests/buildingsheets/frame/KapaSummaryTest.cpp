#include <QAction>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "platform/base/Paths.h"

// A building sheet's summary comes from the frame: the residence's as typed, with the sheet's
// own value, into the act's Report_K.Pdf.

namespace {

class KapaSummary : public KapaFixture<TfiK1> {};

TEST_F(KapaSummary, TheFramesCommandWritesTheSheetAsTyped) {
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
    const QStringList pages = test::PdfPageTexts(
        OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\Report_K.Pdf"_s));
    ASSERT_EQ(pages.size(), 1);
    for (const QString& shown :
         {u"ΚΑΤΟΙΚΙΑ ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΑΣ"_s, u"1.000,00€"_s, u"100,00"_s, u"161.000,00€"_s})
        EXPECT_TRUE(pages[0].contains(shown)) << shown.toStdString() << "\n"
                                              << pages[0].toStdString();
    EXPECT_TRUE(prompts.texts().isEmpty());
}

} // namespace
