#include <gtest/gtest.h>
#include <memory>
#include <random>

#include "core/office/Files.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/frame/FyaaRecalc.h"
#include "valuesheets/fyaa1/FYAA1Lines.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

// The act's recalculation of ΦΥΑΑ 1 from the record against the window's: over many generated
// sheets, each first saved once through the form (so its texts are as the form writes them),
// both ways write the same bytes at another valuation date.

namespace {

using namespace Qt::StringLiterals;
using namespace FyaaLayout;
namespace F = FyaaLayout::Fyaa1;

class Fyaa1Recalc : public Fyaa1RefFixture {
protected:
    template <class T> const T& Pick(std::initializer_list<T> list) {
        return *(list.begin() + std::uniform_int_distribution<size_t>(0, list.size() - 1)(random));
    }
    QString Text(std::initializer_list<const char16_t*> list) {
        return QString::fromUtf16(Pick(list));
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    // A sheet as a user may leave it: placed or not, in municipality 94 (whose zone Α has a
    // dated price) or another, with ticks in any box, typed areas and dates, four persons.
    FyaaRecord Generated() {
        FyaaRecord rec;
        rec.EntType = 1;
        rec.EntypoDescr = Text({u"ΔΙΑΜΕΡΙΣΜΑ", u"", u"ΚΑΤΟΙΚΙΑ Α΄ ΟΡΟΦΟΥ"});
        RecordImage& image = rec.image;
        image.Set(DOY, Text({u"Α' ΑΘΗΝΩΝ", u""}));
        image.Set(Etos, Text({u"2018", u""}));
        image.Set(DimosCode, Text({u"94", u"94", u"12", u""}));
        if (Chance(0.5))
            image.Set(OTCode, u"101"_s);
        image.Set(Odos1, Text({u"ΑΝΘΕΩΝ", u""}));
        for (int e = 0; e < EditionCount; ++e) {
            const QString column[] = {Text({u"Α", u"Β", u""}),
                                      Text({u"3.400", u"1.500", u"3.600", u"", u"1.234"}),
                                      Text({u"1,2", u"2,000", u"5", u"0,5", u""}),
                                      Text({u"XII", u"Α1", u""}),
                                      Text({u"1,2", u"0,8", u"0,35", u"1,5", u""}),
                                      Text({u"1", u"0,9", u""}),
                                      Text({u"1,02", u"100", u"1.080", u""}),
                                      Text({u"0,54", u"1", u""})};
            for (int b = 0; b < EditionBoxes; ++b)
                image.Set(ZoneHistory(e, b), column[b]);
        }
        for (int offset = F::cb102.offset; offset <= F::cbApop5.offset; ++offset)
            image.Set(BoolField{offset}, Chance(0.25));
        image.Set(F::edOrofos, Text({u"2", u"", u"99"}));
        image.Set(F::ed107, Text({u"80,00", u"25", u"", u"123,456", u"600"}));
        image.Set(F::edMikti, Text({u"", u"", u"100"}));
        image.Set(F::edTotalSurf, Text({u"", u"", u"250,000"}));
        image.Set(F::ed118, Text({u"0,85", u"", u"1,2"}));
        image.Set(AdeiaDate, Text({u"31/12/2004", u"  /  /    ", u"01/06/2016", u"15/03/1960"}));
        for (int n = 0; n < PersonCount; ++n) {
            const int slot = Persons + SheetPerson::Size * n;
            image.Set(At(slot, SheetPerson::BigName), Text({u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u""}));
            image.Set(At(slot, SheetPerson::Pososto), Text({u"50,00", u"100", u"33,33333", u""}));
            image.Set(At(slot, SheetPerson::Kyriotita), Pick({0, 1, 2, 3, 4}));
            image.Set(At(slot, SheetPerson::EpikDate),
                      Text({u"1950/03/01", u"1984/06/01", u"2001/02/29", u""}));
        }
        return rec;
    }

    // Where two images first differ, for the failure message.
    static std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] != b[i])
                return "first difference at byte " + std::to_string(i);
        }
        return a.size() == b.size() ? "none" : "sizes differ";
    }

    std::mt19937 random{2024};
};

TEST_F(Fyaa1Recalc, TheRecordAndTheWindowWriteTheSameBytes) {
    const QString dates[] = {u"2015/03/01"_s, u"2016/06/07"_s, u"2016/06/08"_s, u"2018/12/31"_s,
                             u"2019/06/01"_s};
    std::uniform_int_distribution<int> day(0, int(std::size(dates)) - 1);
    TfiFYAA1 saving; // the form that first saves each generated sheet
    int corrected = 0, changed = 0, kept = 0;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        Core().CurPraxi.SetAxiesCalcDate(dates[day(random)]);
        Core().CurFyaa = Generated();
        saving.RecordToForm();
        saving.Calculate();
        saving.FormToRecord();
        const FyaaRecord saved = Core().CurFyaa;

        const QString date = dates[day(random)];
        Core().CurPraxi.SetAxiesCalcDate(date);
        QString formReason;
        {
            TfiFYAA1 form;
            FillSavedSheetForm(form, 1, 7);
            formReason = form.NoValueReason();
            form.FormToRecord();
        }
        const FyaaRecord byForm = Core().CurFyaa;
        FyaaRecord byRecord = saved;
        EXPECT_EQ(RecalcFyaaRecord<Fyaa1Sheet>(byRecord, date), formReason);
        if (!formReason.isEmpty()) { // the act keeps such a sheet as it was, either way
            ++kept;
            continue;
        }

        EXPECT_EQ(byRecord.image.bytes(), byForm.image.bytes())
            << FirstDifference(byRecord.image.bytes(), byForm.image.bytes());
        EXPECT_EQ(byRecord.EntypoDescr, byForm.EntypoDescr);
        EXPECT_EQ(byRecord.EntType, byForm.EntType);
        changed += byRecord.image.bytes() != saved.image.bytes();
        corrected += byRecord.image.Get(ZoneHistory(1, 1)) != saved.image.Get(ZoneHistory(1, 1));
    }
    EXPECT_GT(changed, 30) << "most sheets change with the date";
    EXPECT_GT(corrected, 0) << "some take the dated price correction";
    EXPECT_GT(kept, 0) << "some have no zone price at the date";
}

} // namespace
