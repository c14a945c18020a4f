/*
 * Checks a land sheet two ways. A saved sheet recalculated straight from its stored record must
 * give the same bytes as the record the window writes after loading that sheet. The act-wide
 * recalculation must update the saved land sheets, which the saved-sheet list then previews,
 * deletes and lists. Each sheet is first saved through the window by the fixture helper, and the
 * tests reload it by the number that helper returns.
 */
#include <QAction>
#include <gtest/gtest.h>

#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/aaghs/AAGHSRecalc.h"
#include "valuesheets/aaghs/AaghsFixture.h"
#include "valuesheets/list/SavedSheets.h"

// The act's recalculation of land sheets from their records against the window's, and the
// saved-sheet list over land rows.

namespace {

using namespace Qt::StringLiterals;

class AaghsRecalc : public AaghsFixture {
protected:
    // Saved through the window: the worked sheet with a building, shared between two persons.
    qint32 SaveThroughForm(const QString& descr, bool coOwned) {
        // Starts from an emptied record, so each call saves a fresh sheet; the number is read from
        // edAAGHSCode after the save action has run.
        auto form = NewLand();
        TypeExample(form.get());
        Type(form.get(), u"ed302"_s, u"120"_s);
        Tick(form.get(), u"cb303b"_s);
        Type(form.get(), u"edPososto1"_s, u"50"_s);
        Type(form.get(), u"edPososto2"_s, u"50"_s);
        if (coOwned)
            Tick(form.get(), u"cb102"_s);
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(descr);
        test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
        return Box<TEditInt>(form.get(), u"edAAGHSCode"_s)->Value;
    }
};

TEST_F(AaghsRecalc, FromTheRecordAndThroughTheWindowWriteTheSameBytes) {
    for (bool coOwned : {false, true}) {
        SCOPED_TRACE(coOwned);
        const qint32 aa = SaveThroughForm(u"ΓΗ"_s, coOwned);
        ASSERT_TRUE(LoadSavedSheet(21, aa));
        // A copy, so the window pass below can overwrite Core().CurAaghs while this one is
        // recalculated on its own.
        AaghsRecord byRecord = Core().CurAaghs;
        const QString date = u"2019/06/01"_s;
        EXPECT_EQ(RecalcAaghsRecord(byRecord, date), QString());
        // The record pass gets the date as an argument and the window pass reads it from the act,
        // so both must see the same date for the two images to match.
        Core().CurPraxi.SetAxiesCalcDate(date);
        auto form = std::make_unique<TfiAAGHS>();
        FillSavedSheetForm(*form, 21, aa);
        form->FormToRecord();
        EXPECT_EQ(byRecord.image.Get(BytesField{0, AaghsLayout::Size}),
                  Core().CurAaghs.image.Get(BytesField{0, AaghsLayout::Size}));
        EXPECT_EQ(byRecord.image.Get(AaghsLayout::AxiesCalcDate), date);
        // Sets the act's date to 2018/12/31 before the next pass, so both passes start from the
        // same date.
        Core().CurPraxi.SetAxiesCalcDate(u"2018/12/31"_s);
    }
}

TEST_F(AaghsRecalc, TheActRecalculatesSavedLandSheetsAndTheListShowsOpensAndDeletesThem) {
    const qint32 first = SaveThroughForm(u"ΑΓΡΟΣ Α"_s, false);
    const qint32 second = SaveThroughForm(u"ΑΓΡΟΣ Β"_s, true);
    // Works over every saved sheet of the act; the two sheets saved above give Saved == 2 and no
    // failures.
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 2);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    ASSERT_TRUE(LoadSavedSheet(21, second));
    // 41.062,50 + 120 × 12,50 × 1,20 = 42.862,50, × 0,90
    EXPECT_EQ(Core().CurAaghs.image.Get(AaghsLayout::ed110), u"38.576,25"_s);
    const SheetPreview preview = PreviewOf(21);
    EXPECT_EQ(preview.Lines[8], u"38.576,25"_s) << "the sheet's value, not a person's";
    // Half of 38.576,25 is 19.288,125, which shows as 19.288,13.
    EXPECT_EQ(preview.ShareValues[0], u"19.288,13"_s);

    QString error;
    // Deleting the first sheet leaves only the second in the list read back below.
    EXPECT_EQ(DeleteSavedSheet(21, first, &error), DeleteResult::Deleted);
    std::vector<SavedSheetRow> rows;
    ASSERT_TRUE(ReadSavedSheets(SheetFamily::Aaghs, &rows, &error));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].AA, second);
    EXPECT_EQ(KindShortName(rows[0].Kind), u" Αγροτεμάχιο"_s);
}

} // namespace
