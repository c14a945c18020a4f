#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k2/K2.h"
#include "core/office/Files.h"
#include "core/records/SheetPersonLayout.h"
#include "core/workforms/RecalcActSheets.h"
#include "declarations/assets/AssetDet.h"
#include "platform/pages/PageJob.h"

// A person's share value is never stored or printed cut: a Κ2 whose first owner's share gives a
// value longer than its field stops its save, print, PDF and summary, however the share value got
// there; the act's recalculation leaves such a sheet as it was and names it, as it does a sheet
// whose computed line would be left empty. A share value that fits is stored to the cent and goes
// whole into a gift's asset.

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
    // printed, exported or summed up.
    void ExpectEveryCommandStops(QWidget* form, const QString& said, const QString& box) {
        ASSERT_TRUE(test::ShowActive(form));
        test::RecordingShell shell;
        RecordingSink printer;
        SetPrintOutput(&printer);
        for (const char* command : {"miSave", "miPrint", "miPDF", "miSumm"}) {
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
        EXPECT_TRUE(shell.opened.isEmpty()) << "no PDF or summary written and opened";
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

// The recalculation finds saved Κ2s that it would store cut at the new date: one whose share value
// is too long for its field, one at a price of 0,01 whose value fits while its line 210 would be
// left empty. Each sheet is named with what would be cut, and the rows stay byte for byte as they
// were.
TEST_F(K2ShareValue, TheRecalculationKeepsTheSheetsItWouldStoreCut) {
    ASSERT_GT(AddKapa(12, u"ΜΕΡΙΔΙΟ"_s,
                      [](RecordImage& image) {
                          image.Set(KapaLayout::Ekkinisi, u"5.000,03"_s);
                          image.Set(KapaLayout::K2::ed203, u"100.000,37"_s);
                          image.Set(At(KapaLayout::Persons, SheetPerson::Pososto), u"300"_s);
                      }),
              0);
    ASSERT_GT(AddKapa(12, u"ΓΡΑΜΜΗ"_s,
                      [](RecordImage& image) {
                          image.Set(KapaLayout::Ekkinisi, u"0,01"_s);
                          image.Set(KapaLayout::K2::ed203, u"999.999.999,99"_s);
                          image.Set(KapaLayout::K2::ed204, u"999.999.999,99"_s);
                      }),
              0);
    const std::vector<Row> before = Rows(Files().tblKapa);
    Core().CurPraxi.SetAxiesCalcDate(u"2019/01/02"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Kept, (QStringList{u"ΜΕΡΙΔΙΟ"_s, u"ΓΡΑΜΜΗ"_s}));
    EXPECT_EQ(outcome.Saved, 0);
    EXPECT_EQ(Rows(Files().tblKapa), before);
    ASSERT_EQ(prompts.texts().size(), 2);
    const QString share = prompts.texts()[0], line = prompts.texts()[1];
    EXPECT_TRUE(share.contains(u"«ΜΕΡΙΔΙΟ»"_s) && share.contains(u"«1ος Υπόχρεος»"_s))
        << share.toStdString();
    EXPECT_TRUE(line.contains(u"«ΓΡΑΜΜΗ»"_s) && line.contains(u"γραμμή 210"_s))
        << line.toStdString();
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

// «Αντίγραφο» whose save stops at the share value leaves the sheet on screen as it was, its
// description, row and changed mark, so that the mended save updates its row; a copy that is
// stored becomes the sheet on screen, in a row of its own.
TEST_F(K2ShareValue, AStoppedCopyLeavesTheSheetAsItWasAndAStoredOneBecomesIt) {
    auto form = NewKapa();
    const auto code = [&form] { return test::Find<TEditInt>(form.get(), u"edKCode"_s)->Value; };
    const auto descr = [&form] { return Shown(form.get(), u"edEntypoDescr"_s); };
    // Typed as the clerk types it (which marks the sheet changed), and left.
    const auto typeShare = [&form](const QString& share) {
        auto* box = Box<QLineEdit>(form.get(), u"edPososto1"_s);
        box->selectAll();
        QTest::keyClicks(box, share);
        Type(form.get(), u"edPososto1"_s, box->text());
    };
    const auto rows = [] {
        QStringList shown;
        for (const SavedSheetRow& row : SavedRows())
            shown << u"%1:%2"_s.arg(row.AA).arg(row.Descr);
        return shown;
    };
    TypeSheet(form.get(), u"5000,03"_s, u"30"_s);
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s);
    const int aa = Save(form.get());
    ASSERT_GT(aa, 0);
    const QStringList saved = rows();
    ASSERT_EQ(saved, QStringList{u"%1:ΜΟΝΟΚΑΤΟΙΚΙΑ"_s.arg(aa)});

    typeShare(u"300"_s);
    ASSERT_TRUE(form->Modified());
    SaveAs(form.get());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(u"Η «Αξία Μεριδίου» του «1ος Υπόχρεος»"_s))
        << prompts.texts()[0].toStdString();
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiNewDescr"_s});
    EXPECT_EQ(rows(), saved);
    EXPECT_EQ(descr(), u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s);
    EXPECT_EQ(code(), aa);
    EXPECT_TRUE(form->Modified());

    typeShare(u"30"_s);
    EXPECT_EQ(Save(form.get()), aa);
    EXPECT_EQ(rows(), saved) << "row 1 updated, no second row";
    EXPECT_FALSE(form->Modified());

    SaveAs(form.get());
    const std::vector<SavedSheetRow> after = SavedRows();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].Descr, u"ΜΟΝΟΚΑΤΟΙΚΙΑ (Αντίγραφο)"_s);
    EXPECT_EQ(code(), after[1].AA);
    EXPECT_EQ(descr(), after[1].Descr);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join(u'|').toStdString();
}
