#include <QAction>
#include <QApplication>
#include <QListWidget>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k2/K2.h"
#include "core/office/Files.h"
#include "core/records/SheetPersonLayout.h"
#include "core/workforms/RecalcActSheets.h"
#include "declarations/assets/AssetDet.h"
#include "platform/pages/PageJob.h"

// A person's share value is never stored or printed cut: a Κ2 whose first owner's share gives a
// value longer than its field stops its save, print and PDF, however the share value got there;
// the act's recalculation leaves such a sheet as it was and names it. A share value that fits
// is stored to the cent and goes whole into a gift's asset.

namespace {

class K2ShareValue : public KapaFixture<TfiK2> {
protected:
    // «Τιμή Εκκίνησης» and line 203 as typed, then person 1's share.
    static void TypeSheet(QWidget* form, const QString& price, const QString& share) {
        Type(form, u"edEkkinisi"_s, price);
        Type(form, u"ed203"_s, u"100000,37"_s);
        Type(form, u"edPososto1"_s, share);
    }
    // Each command: one message beginning so, the keyboard in the box named; nothing stored,
    // printed or exported.
    void ExpectEveryCommandStops(QWidget* form, const QString& said, const QString& box) {
        ASSERT_TRUE(test::ShowActive(form));
        test::RecordingShell shell;
        RecordingSink printer;
        SetPrintOutput(&printer);
        for (const char* command : {"miSave", "miPrint", "miPDF"}) {
            SCOPED_TRACE(command);
            const qsizetype told = prompts.texts().size();
            Box<QLineEdit>(form, u"edEkkinisi"_s)->setFocus();
            test::Find<QAction>(form, QLatin1String(command))->trigger();
            ASSERT_EQ(prompts.texts().size(), told + 1) << prompts.texts().join(u'|').toStdString();
            EXPECT_TRUE(prompts.texts().last().startsWith(said))
                << prompts.texts().last().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), Box<QWidget>(form, box));
        }
        SetPrintOutput(nullptr);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_TRUE(prompts.dialogsShown().isEmpty());
        EXPECT_TRUE(SavedRows().empty());
        EXPECT_TRUE(shell.opened.isEmpty()) << "no PDF written and opened";
    }
};

} // namespace

TEST_F(K2ShareValue, AShareValueTooLongForItsFieldStopsSavePrintAndPdf) {
    const struct {
        const char* what;
        const char16_t* firstPrice;
    } cases[] = {{"the share typed on the sheet's value", u"5000,03"},
                 {"the sheet's value raised after the share", u"50,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = NewKapa();
        TypeSheet(form.get(), QString::fromUtf16(c.firstPrice), u"300"_s);
        Type(form.get(), u"edEkkinisi"_s, u"5000,03"_s);
        ASSERT_EQ(Shown(form.get(), u"edAxiaMeridioy1"_s), u"2.700.027.990,06"_s);
        ExpectEveryCommandStops(form.get(),
                                u"Η «Αξία Μεριδίου» του «1ος Υπόχρεος» βγαίνει 2.700.027.990,06, "
                                u"που έχει περισσότερους από 15 χαρακτήρες"_s,
                                u"edPososto1"_s);
    }
}

// A computed line whose figure passes its box is left empty, and stops the save, the print and
// the PDF, named, before the sheet's missing value is asked about; computed afresh as 0, the
// line stops nothing.
TEST_F(K2ShareValue, AComputedLineTooLongForItsBoxStopsSavePrintAndPdf) {
    auto form = NewKapa();
    ASSERT_TRUE(test::ShowActive(form.get())); // the value too long is told once, as it comes
    Type(form.get(), u"edEkkinisi"_s, u"1000"_s);
    Type(form.get(), u"ed203"_s, u"999999999,99"_s);
    Type(form.get(), u"ed204"_s, u"999999999,99"_s); // × 0,60 into line 205
    EXPECT_EQ(Shown(form.get(), u"ed205"_s), u"599.999.999,99"_s);
    EXPECT_EQ(Shown(form.get(), u"ed210"_s), QString());
    ExpectEveryCommandStops(form.get(),
                            u"Η γραμμή 210 «Σύνολο ισοδύναμης (ανηγμένης) επιφάνειας» βγαίνει "
                            u"1.599.999.999,98, που δεν χωράει στο πεδίο της (παίρνει έως "
                            u"999.999.999,99)"_s,
                            u"ed210"_s);

    Type(form.get(), u"ed203"_s, u"-599999999,99"_s); // against line 205: 210 is 0 at once
    EXPECT_EQ(Shown(form.get(), u"ed210"_s), QString());
    const qsizetype told = prompts.texts().size();
    prompts.Answer(PromptResult::Yes); // saved without a value
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    for (const QString& said : prompts.texts().mid(told))
        EXPECT_FALSE(said.contains(u"210"_s)) << said.toStdString();
    EXPECT_EQ(SavedRows().size(), 1u);
}

// The recalculation finds the share value of a saved Κ2 too long at the new date: the sheet is
// named and its row stays byte for byte as it was.
TEST_F(K2ShareValue, TheRecalculationKeepsASheetWhoseShareValueWouldBeCut) {
    const qint32 aa = AddKapa(12, u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s, [](RecordImage& image) {
        image.Set(KapaLayout::Ekkinisi, u"5.000,03"_s);
        image.Set(KapaLayout::K2::ed203, u"100.000,37"_s);
        image.Set(At(KapaLayout::Persons, SheetPerson::Pososto), u"300"_s);
    });
    ASSERT_GT(aa, 0);
    const std::vector<Row> before = Rows(Files().tblKapa);
    Core().CurPraxi.SetAxiesCalcDate(u"2019/01/02"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Kept, QStringList{u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s});
    EXPECT_EQ(outcome.Saved, 0);
    EXPECT_EQ(Rows(Files().tblKapa), before);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s));
    EXPECT_TRUE(prompts.texts()[0].contains(u"«1ος Υπόχρεος»"_s))
        << prompts.texts()[0].toStdString();
}

// Share 30: saved and reopened to the cent, and a gift's asset brought from the sheet by
// «Μεταφορά στις παρατηρήσεις» takes the figure the sheet showed.
TEST_F(K2ShareValue, AShareValueThatFitsIsStoredAndHandedOnWhole) {
    auto form = NewKapa();
    TypeSheet(form.get(), u"5000,03"_s, u"30"_s);
    const QString shown = Shown(form.get(), u"edAxiaMeridioy1"_s);
    ASSERT_EQ(shown, u"270.002.799,01"_s);
    const int aa = Save(form.get());
    ASSERT_GT(aa, 0);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(Core().CurKapa.image.Get(At(KapaLayout::Persons, SheetPerson::AxiaMeridioy)), shown);
    auto reopened = Reopened(aa);
    EXPECT_EQ(Shown(reopened.get(), u"edAxiaMeridioy1"_s), shown);

    TfiGonikesDet gift;
    gift.StartInsert(3);
    auto* list = test::Find<QListWidget>(&gift, u"clsFromFYAA"_s);
    ASSERT_EQ(list->count(), 1);
    list->item(0)->setCheckState(Qt::Checked);
    test::Click(&gift, u"btSelectedFYAA"_s);
    EXPECT_EQ(test::Find<TEditReal>(&gift, u"edAntAxia"_s)->text(), shown);
}
