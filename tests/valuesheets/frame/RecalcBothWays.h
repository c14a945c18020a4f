#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <string>

#include "core/records/EntypaRecords.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/frame/FyaaRecalc.h"

// The act's recalculation of a ΦΥΑΑ sheet from its record against its window's, over generated
// records: each first saved once through the form at one valuation date (so that its texts are
// as the form writes them), then computed at another both ways, which must write the same bytes.
class GeneratedSheets {
public:
    explicit GeneratedSheets(unsigned seed) : random(seed) {}

    template <class T> const T& Pick(std::initializer_list<T> list) {
        return *(list.begin() + std::uniform_int_distribution<size_t>(0, list.size() - 1)(random));
    }
    QString Text(std::initializer_list<const char16_t*> list) {
        return QString::fromUtf16(Pick(list));
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    // A valuation date about the editions' bounds and the dated price correction.
    QString Date() {
        static const char16_t* const dates[] = {u"2015/03/01", u"2016/06/07", u"2016/06/08",
                                                u"2018/12/31", u"2019/06/01"};
        return QString::fromUtf16(dates[std::uniform_int_distribution<int>(0, 4)(random)]);
    }

    // The header and the place as a user may leave them: placed or not, in municipality 94
    // (whose zone Α has a dated price) or another, its three editions' columns partly filled.
    void GeneratePlace(RecordImage& image) {
        using namespace FyaaLayout;
        image.Set(DOY, Text({u"Α' ΑΘΗΝΩΝ", u""}));
        image.Set(Etos, Text({u"2018", u""}));
        image.Set(DimosCode, Text({u"94", u"94", u"12", u""}));
        if (Chance(0.5))
            image.Set(OTCode, QStringLiteral("101"));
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
    }
    // Four persons of any ownership kind, share and birth date.
    void GeneratePersons(RecordImage& image) {
        using namespace FyaaLayout;
        for (int n = 0; n < PersonCount; ++n) {
            const int slot = Persons + SheetPerson::Size * n;
            image.Set(At(slot, SheetPerson::BigName), Text({u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u""}));
            image.Set(At(slot, SheetPerson::Pososto), Text({u"50,00", u"100", u"33,33333", u""}));
            image.Set(At(slot, SheetPerson::Kyriotita), Pick({0, 1, 2, 3, 4}));
            image.Set(At(slot, SheetPerson::EpikDate),
                      Text({u"1950/03/01", u"1984/06/01", u"2001/02/29", u""}));
        }
    }

    std::mt19937 random;
};

struct BothWays {
    FyaaRecord saved;    // as the form saved it at the first date
    FyaaRecord byRecord; // recalculated from the record at the second
    bool kept = false;   // no value at the second date: the act keeps the sheet as it was
};

// Where two images first differ, for the failure message.
inline std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i])
            return "first difference at byte " + std::to_string(i);
    }
    return a.size() == b.size() ? "none" : "sizes differ";
}

// The generated record saved through saving (a form of the kind, reused) at savedAt, then
// reopened in a new form as the saved-sheet list opens it and recalculated from the record at
// date; both ways checked equal: the reason for no value, and without one every byte.
template <class Form, class Sheet>
BothWays RecalculateBothWays(Form& saving, const FyaaRecord& generated, const QString& savedAt,
                             const QString& date) {
    BothWays out;
    Core().CurPraxi.SetAxiesCalcDate(savedAt);
    Core().CurFyaa = generated;
    saving.RecordToForm();
    saving.Calculate();
    saving.FormToRecord();
    out.saved = Core().CurFyaa;

    Core().CurPraxi.SetAxiesCalcDate(date);
    QString formReason;
    {
        Form form;
        FillSavedSheetForm(form, form.Kind(), 7);
        formReason = form.NoValueReason();
        form.FormToRecord();
    }
    const FyaaRecord byForm = Core().CurFyaa;
    out.byRecord = out.saved;
    EXPECT_EQ(RecalcFyaaRecord<Sheet>(out.byRecord, date), formReason);
    out.kept = !formReason.isEmpty();
    if (out.kept)
        return out;
    EXPECT_EQ(out.byRecord.image.bytes(), byForm.image.bytes())
        << FirstDifference(out.byRecord.image.bytes(), byForm.image.bytes());
    EXPECT_EQ(out.byRecord.EntypoDescr, byForm.EntypoDescr);
    EXPECT_EQ(out.byRecord.EntType, byForm.EntType);
    return out;
}
