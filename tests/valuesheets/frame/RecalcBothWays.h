#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <string>

#include "core/records/EntypaRecords.h"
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
