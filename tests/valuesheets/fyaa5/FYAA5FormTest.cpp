#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "core/office/Files.h"
#include "core/office/Params.h"
#include "core/sheets/SheetPrintRoute.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/fyaa5/FYAA5Lines.h"
#include "valuesheets/fyaa5/Fyaa5Fixture.h"
#include "valuesheets/list/SavedSheets.h"

// ΦΥΑΑ 5 as a window: typed boxes into the record and back, its groups, the conditions
// dialog, its tabs, and its two pages to PDF.

namespace {

class Fyaa5Form : public Fyaa5Fixture {
protected:
    // The texts the sheet stores from 3078 to 3429, slot by slot (offsets typed in from the
    // sheet's layout), as the bytes of their string[15]s.
    static QByteArray ExpectedSlots(const char* ed509, const char* value) {
        const char* texts[] = {"12,00", "12", "1500", "0,25", "",     "",   "12,00", "0,85",
                               "12",    "",   "",     ed509,  "1,00", "",   "",      "",
                               "1,00",  "",   "",     "",     "",     value};
        static_assert(std::size(texts) == (3430 - 3078) / 16);
        QByteArray bytes(3430 - 3078, '\0');
        for (size_t i = 0; i < std::size(texts); ++i) {
            const QByteArray text(texts[i]);
            bytes[qsizetype(i * 16)] = char(text.size());
            bytes.replace(qsizetype(i * 16 + 1), text.size(), text);
        }
        return bytes;
    }
};

TEST_F(Fyaa5Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewSheet();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"edSE1"_s), u"2,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed502"_s), u"0,25"_s);
    EXPECT_EQ(Shown(form.get(), u"edPalaiotita"_s), u"12"_s);
    EXPECT_EQ(Shown(form.get(), u"ed519"_s), u"3.825,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"3.825,00"_s);
    EXPECT_TRUE(form->Modified());
    AnswerConditions();
    Tick(form.get(), u"cb509"_s);
    EXPECT_EQ(Shown(form.get(), u"ed509"_s), u"0,85"_s);
    EXPECT_EQ(Shown(form.get(), u"ed519"_s), u"3.251,25"_s);

    // A stale block of another kind in the shared record, after the form was made.
    Core().CurFyaa.image.Set(BytesField{3430, 800}, QByteArray(800, '\x33'));
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΘΕΣΗ Π1"_s);
    form->FormToRecord();
    const FyaaRecord saved = Core().CurFyaa;
    const RecordImage& image = saved.image;
    EXPECT_EQ(saved.EntType, 5);
    EXPECT_EQ(image.Get(BytesField{3078, 3430 - 3078}), ExpectedSlots("0,85", "3.251,25"));
    EXPECT_EQ(image.Get(BytesField{3430, 4230 - 3430}), QByteArray(4230 - 3430, '\0'));
    EXPECT_EQ(image.Get(TextField{5010, 10}), u"31/12/2004"_s);
    // The 17 check bytes, and nothing else of the check area.
    QByteArray checks(100, '\0');
    for (int offset : {2854, 2855, 2859, 2864})
        checks[offset - 2850] = 1;
    EXPECT_EQ(image.Get(BytesField{2850, 100}), checks);

    // Saved, reopened through the list, every computed box spoilt: the reload reads ed509
    // from its place and opens no dialog; computed and written back, the same bytes.
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    const qint32 aa = Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    ASSERT_GT(aa, 0);
    form.reset();
    Core().CurFyaa.Clear();
    ASSERT_TRUE(LoadSavedSheet(5, aa));
    const RecordImage stored = Core().CurFyaa.image;
    for (const SheetBox& box : Fyaa5Sheet::Boxes()) {
        if (box.kind != BoxKind::Check && !box.load && box.field.IsSet())
            Core().CurFyaa.image.Set(box.field.Text(), u"7"_s);
    }
    Core().CurFyaa.image.Set(FyaaLayout::Fyaa5::ed505Copy2, u"7"_s);
    Core().CurFyaa.image.Set(FyaaLayout::Fyaa5::edPalaiotitaCopy2, u"7"_s);
    const int dialogs = int(prompts.dialogsShown().size());
    TfiFYAA5 again;
    again.RecordToForm();
    again.Calculate();
    EXPECT_EQ(int(prompts.dialogsShown().size()), dialogs) << "a reload opens no dialog";
    EXPECT_TRUE(Ticked(&again, "cb509"));
    EXPECT_EQ(Shown(&again, u"ed509"_s), u"0,85"_s);
    EXPECT_EQ(Shown(&again, u"edEntypoDescr"_s), u"ΘΕΣΗ Π1"_s);
    again.FormToRecord();
    EXPECT_EQ(Core().CurFyaa.image.bytes(), stored.bytes());
    EXPECT_TRUE(prompts.asked().empty());
}

// The position group keeps the box just clicked; a pilotis or open-air space has no floor
// factor. The construction group likewise; the completion stages are independent.
TEST_F(Fyaa5Form, ExclusiveGroupsKeepTheBoxJustClicked) {
    auto form = NewSheet();
    TypeExample(form.get());
    Tick(form.get(), u"cbIsogeio"_s);
    EXPECT_FALSE(Ticked(form.get(), "cbYpogeio"));
    EXPECT_EQ(Shown(form.get(), u"ed502"_s), u"0,35"_s) << "ground floor at SE 2";
    Tick(form.get(), u"cb504"_s);
    EXPECT_FALSE(Ticked(form.get(), "cbIsogeio"));
    EXPECT_FALSE(Ticked(form.get(), "cbYpogeio"));
    EXPECT_FALSE(Ticked(form.get(), "cbOrofos"));
    EXPECT_EQ(Shown(form.get(), u"ed502"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"edSE1"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed504"_s), u"0,15"_s);
    Tick(form.get(), u"cb503"_s);
    EXPECT_FALSE(Ticked(form.get(), "cb504"));
    EXPECT_EQ(Shown(form.get(), u"ed504"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed503"_s), u"0,10"_s);
    Tick(form.get(), u"cbOrofos"_s);
    EXPECT_FALSE(Ticked(form.get(), "cb503"));
    EXPECT_EQ(Shown(form.get(), u"ed502"_s), u"0,30"_s);

    Tick(form.get(), u"cb516"_s);
    EXPECT_FALSE(Ticked(form.get(), "cb514"));
    Tick(form.get(), u"cb512"_s);
    EXPECT_TRUE(Ticked(form.get(), "cb510")) << "stages stay independent";
    EXPECT_EQ(Shown(form.get(), u"edPalaiotita"_s), QString()) << "unfinished: no age";
    EXPECT_EQ(Shown(form.get(), u"ed506"_s), QString());
    // 1.500 × 0,30 × 12 × 1,00 × 0,85 (the walls stage) × 0,70
    EXPECT_EQ(Shown(form.get(), u"ed519"_s), u"3.213,00"_s);
}

// Ticked, the conditions dialog gives line 509; Άκυρο unticks the box and empties the line, and
// unticking empties it without a dialog.
TEST_F(Fyaa5Form, TheConditionsDialogGivesLine509) {
    auto form = NewSheet();
    TypeExample(form.get());
    prompts.OnDialog([](QDialog& d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    Tick(form.get(), u"cb509"_s);
    EXPECT_FALSE(Ticked(form.get(), "cb509"));
    EXPECT_EQ(Shown(form.get(), u"ed509"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed519"_s), u"3.825,00"_s);
    AnswerConditions();
    Tick(form.get(), u"cb509"_s);
    EXPECT_TRUE(Ticked(form.get(), "cb509"));
    EXPECT_EQ(Shown(form.get(), u"ed509"_s), u"0,85"_s);
    const int dialogs = int(prompts.dialogsShown().size());
    Tick(form.get(), u"cb509"_s);
    EXPECT_EQ(int(prompts.dialogsShown().size()), dialogs) << "unticked: no dialog";
    EXPECT_EQ(Shown(form.get(), u"ed509"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed519"_s), u"3.825,00"_s);
}

// The tabs' captions and the box each gives the keyboard; the valuation date on the second
// calculation tab; leaving a check box marks the sheet changed, and the close question.
TEST_F(Fyaa5Form, TabsFirstBoxesAndTheCloseQuestion) {
    auto form = NewSheet();
    ASSERT_TRUE(test::ShowActive(form.get()));
    EXPECT_EQ(form->windowTitle(), u"(Εντυπο 5) Υπολογισμός Αξίας  Θέσης Στάθμευσης Αυτοκινήτου"_s);
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    const struct {
        const char16_t* caption;
        const char* focus;
    } expected[] = {{u"&Υπόχρεοι", "edEntypoDescr"},
                    {u"&Ακίνητο", "edPeriferia"},
                    {u"Υ&πολογισμός (Σελ.1)", "ed501"},
                    {u"Υπολογισμός (Σελ. 2)", "ed505"},
                    {u"Υπολογισμός (Σελ. 3)", "cb510"}};
    ASSERT_EQ(tabs->count(), int(std::size(expected)));
    for (int step = 1; step <= tabs->count(); ++step) {
        const int i = step % tabs->count(); // the first tab last, once left
        tabs->setCurrentIndex(i);
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf16(expected[i].caption));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(expected[i].focus));
    }
    auto* date = FindByName<QLabel>(form.get(), u"lbAxiesCalcDate"_s);
    ASSERT_TRUE(date);
    EXPECT_TRUE(tabs->widget(3)->isAncestorOf(date));
    EXPECT_TRUE(tabs->widget(2)->isAncestorOf(FindByName<QWidget>(form.get(), u"pnFloorTable"_s)));
    EXPECT_EQ(test::Find<QAction>(form.get(), u"miPDF"_s)->text(),
              u"Εξαγωγή αρχείου σε μορφή PDF"_s);
    EXPECT_FALSE(FindByName<QAction>(form.get(), u"miPreview1"_s));

    form->SetModified(false);
    tabs->setCurrentIndex(4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Modified()) << "leaving a check box";
    EXPECT_FALSE(Ticked(form.get(), "cb510"));
    prompts.Answer(PromptResult::Cancel);
    EXPECT_FALSE(form->CloseQuery());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ 5 στο αρχείο πριν την έξοδο ;"_s);
    form->SetModified(false);
    Box<QTabWidget>(form.get(), u"PageControl2"_s)->setCurrentIndex(1);
    EXPECT_TRUE(form->Modified()) << "an owner tab changed";
}

// The PDF command writes both pages into FYAA5.Pdf in the act's PRINTS folder.
TEST_F(Fyaa5Form, PdfHoldsBothPages) {
    RecordingSink printer;
    SetPrintOutput(&printer);
    test::RecordingShell shell;
    auto form = NewSheet();
    TypeExample(form.get());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΘΕΣΗ Π1"_s);
    Core().AAParams.image.Set(AAParamsLayout::PrintCode, true);
    test::Find<QAction>(form.get(), u"miPDF"_s)->trigger();
    const QString path = OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\FYAA5.Pdf"_s);
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(test::PdfPageCount(path), 2);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"ΘΕΣΗ Π1/1"_s));
    EXPECT_TRUE(pages[1].contains(u"ΘΕΣΗ Π1/2"_s));
    EXPECT_TRUE(pages[1].contains(u"3.825,00"_s));
    EXPECT_TRUE(pages[1].contains(u"NAI"_s));
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
    Core().AAParams = TAAParamsRec();
    SetPrintOutput(nullptr);
}

} // namespace
