#include <gtest/gtest.h>

#include "core/office/Files.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"
#include "valuesheets/fyaa2/Fyaa2Fixture.h"

// The act's recalculation of ΦΥΑΑ 2 from the record against the window's: sheets of each
// floor, once saved through the form, give the same bytes both ways at another valuation date,
// the dated price correction and a date without a zone price included.

namespace {

using namespace Qt::StringLiterals;
using namespace FyaaLayout;
namespace F = FyaaLayout::Fyaa2;

struct Sheet {
    const char16_t* floor;
    std::initializer_list<BoolField> ticks;
    const char16_t* kb;
    const char16_t* area;
    const char16_t* gross;
    const char16_t* unit;
    const char16_t* damage;
    const char16_t* permit;
};

// A ground floor entered from inside, a basement with its ceiling above ground, an upper
// floor with a gross area, an unfinished building, a sheet without a floor or an area.
const Sheet kSheets[] = {
    {u"0",
     {F::cbIsogeio, F::cb210, F::cb202, F::cb228},
     u"5",
     u"150",
     u"",
     u"",
     u"",
     u"31/12/2004"},
    {u"99",
     {F::cbYpogeio, F::cbStatmPano, F::cb212, F::cb203, F::cb204, F::cb225},
     u"",
     u"80",
     u"",
     u"",
     u"0,85",
     u"01/06/2016"},
    {u"3", {F::cbOrofos, F::cbCOr, F::cb233, F::cb235}, u"4", u"", u"400", u"", u"", u"15/03/1960"},
    {u"2",
     {F::cbOrofos, F::cbBOr, F::cbApop2, F::cb229},
     u"",
     u"60",
     u"",
     u"350",
     u"",
     u"  /  /    "},
    {u"", {F::cb205, F::cb231}, u"", u"", u"", u"", u"", u"  /  /    "},
};

class Fyaa2Recalc : public Fyaa2RefFixture {
protected:
    // The sheet placed in municipality 94, zone Α of the 2016 edition (3.400, and 3.600 from
    // 2016/06/08 on), with two owners, one of them a usufructuary.
    static FyaaRecord Record(const Sheet& s) {
        FyaaRecord rec;
        rec.EntType = 2;
        rec.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ"_s;
        RecordImage& image = rec.image;
        image.Set(DimosCode, u"94"_s);
        image.Set(ProgramCode, u"94"_s);
        image.Set(DromosCode, u"1"_s);
        image.Set(OTCode, u"101"_s);
        image.Set(Odos1, u"ΑΝΘΕΩΝ"_s);
        const char16_t* column[] = {u"Α", u"3.400", u"1,2", u"XII", u"1,2", u"1", u"1,02", u"0,54"};
        for (int box = 0; box < EditionBoxes; ++box)
            image.Set(ZoneHistory(1, box), QString::fromUtf16(column[box]));
        for (BoolField tick : s.ticks)
            image.Set(tick, true);
        image.Set(F::edOrofos, QString::fromUtf16(s.floor));
        image.Set(F::edKB, QString::fromUtf16(s.kb));
        image.Set(F::edEpifania, QString::fromUtf16(s.area));
        image.Set(F::edMikti, QString::fromUtf16(s.gross));
        image.Set(F::edTotalSurf, QString::fromUtf16(s.unit));
        image.Set(F::ed225, QString::fromUtf16(s.damage));
        image.Set(AdeiaDate, QString::fromUtf16(s.permit));
        for (int n = 0; n < 2; ++n) {
            const int slot = Persons + SheetPerson::Size * n;
            image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
            image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
            image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
            image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
        }
        return rec;
    }
};

TEST_F(Fyaa2Recalc, TheRecordAndTheWindowWriteTheSameBytes) {
    const QString dates[] = {u"2015/03/01"_s, u"2016/06/07"_s, u"2016/06/08"_s, u"2018/12/31"_s};
    TfiFYAA2 saving; // the form that first saves each sheet
    int corrected = 0, kept = 0;
    for (const Sheet& s : kSheets) {
        for (const QString& date : dates) {
            SCOPED_TRACE(QString::fromUtf16(s.floor).toStdString() + " at " + date.toStdString());
            Core().CurPraxi.SetAxiesCalcDate(u"2016/06/07"_s);
            Core().CurFyaa = Record(s);
            saving.RecordToForm();
            saving.Calculate();
            saving.FormToRecord();
            const FyaaRecord saved = Core().CurFyaa;

            Core().CurPraxi.SetAxiesCalcDate(date);
            QString formReason;
            {
                TfiFYAA2 form;
                FillSavedSheetForm(form, 2, 7);
                formReason = form.NoValueReason();
                form.FormToRecord();
            }
            const FyaaRecord byForm = Core().CurFyaa;
            FyaaRecord byRecord = saved;
            EXPECT_EQ(RecalcFyaaRecord<Fyaa2Sheet>(byRecord, date), formReason);
            if (!formReason.isEmpty()) { // the act keeps such a sheet as it was, either way
                ++kept;
                continue;
            }
            EXPECT_EQ(byRecord.image.bytes(), byForm.image.bytes());
            const bool correction = byRecord.image.Get(ZoneHistory(1, 1)) == u"3.600"_s;
            EXPECT_EQ(correction, date >= u"2016/06/08"_s);
            corrected += correction;
        }
    }
    EXPECT_EQ(kept, int(std::size(kSheets))) << "no zone price in the edition of 2015";
    EXPECT_EQ(corrected, 2 * int(std::size(kSheets)));
}

// The act's recalculation of a saved ΦΥΑΑ 2 takes the dated price and gives the value of it.
TEST_F(Fyaa2Recalc, TheActsRecalculationFollowsADatedPriceCorrection) {
    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/07"_s);
    Core().CurFyaa = Record(kSheets[0]);
    auto form = std::make_unique<TfiFYAA2>();
    form->setObjectName(u"fiFYAA2"_s);
    form->RecordToForm();
    form->Calculate();
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    const QString before = Shown(form.get(), u"ed236"_s);
    form.reset();

    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/08"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 1);
    OfficeTable& t = Files().tblFYAA;
    ASSERT_TRUE(t.Open());
    t.First();
    RecordImage image(FyaaLayout::Size);
    image.Assign(t.FieldByName(u"Details"_s).AsBytes());
    t.Close();
    EXPECT_EQ(image.Get(F::ed201), u"3600"_s);
    // 3.600 × 1,00 × 1,200 × 0,80 × 100 × 1,00 × 0,90 × 1,00, where 3.400 gave 293.760,00
    EXPECT_EQ(before, u"293.760,00"_s);
    EXPECT_EQ(image.Get(F::ed236), u"311.040,00"_s);
}

} // namespace
