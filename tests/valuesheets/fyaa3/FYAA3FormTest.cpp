#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "core/office/Files.h"
#include "valuesheets/fyaa3/Fyaa3Fixture.h"
#include "valuesheets/list/SavedSheets.h"

// ΦΥΑΑ 3 as a window: typed boxes into the record and back, the fraction rows, the particular
// SAO and K1 dialogs, and the remainder notice of line 315.

namespace {

class Fyaa3Form : public Fyaa3Fixture {
protected:
    // Every line that takes part besides the example's: the fraction of line 314, a vertical
    // ownership of half the plot, lines 305, 311, 316, 318 with 250 thousandths, the particular
    // SAO's hidden boxes.
    static void TypeEverything(QWidget* form) {
        for (const auto& [name, typed] : {std::pair{u"edTEp"_s, u"10"_s},
                                          {u"edIsog"_s, u"10"_s},
                                          {u"edTE"_s, u"20"_s},
                                          {u"edK3"_s, u"0,4"_s},
                                          {u"edEpifVertIdiokt"_s, u"125"_s},
                                          {u"ed319"_s, u"250"_s},
                                          {u"edEpifSAO1"_s, u"12,5"_s},
                                          {u"edEpifSAO2"_s, u"30"_s},
                                          {u"edEpifK"_s, u"40"_s}})
            Type(form, name, typed);
        for (const char* box : {"cb305", "cb311", "cb314", "cb316", "cb318"})
            Tick(form, QLatin1String(box));
    }

    // The texts the sheet stores from 3078 to 4085, slot by slot (offsets typed in from the
    // sheet's layout), as the bytes of their string[15]s; a box shows no third or fourth
    // decimal that is 0.
    static QByteArray ExpectedSlots() {
        const char* texts[] = {"10,00",  "250,00", "10,00",  "10,00",  "20,00",  "0,80",  "0,40",
                               "125,00", "250,00", "1.500",  "0,80",   "100,00", "2,00",  "1,00",
                               "1,20",   "",       "100,00", "100,00", "1,00",   "1,00",  "125,00",
                               "0,80",   "225,00", "225,00", "1,00",   "",       "0,80",  "",
                               "10,00",  "10,00",  "300,00", "250,00", "250,00", "",      "",
                               "",       "",       "250,00", "",       "",       "",      "0,80",
                               "",       "",       "2,00",   "125,00", "1,00",   "2,00",  "125,00",
                               "1,00",   "0,90",   "125,00", "250,00", "0,2667", "",      "0,90",
                               "0,50",   "0,15",   "250,00", "194,42", "12,50",  "30,00", "40,00"};
        static_assert(std::size(texts) == (4086 - 3078) / 16);
        QByteArray bytes(4086 - 3078, '\0');
        for (size_t i = 0; i < std::size(texts); ++i) {
            const QByteArray text(texts[i]);
            bytes[qsizetype(i * 16)] = char(text.size());
            bytes.replace(qsizetype(i * 16 + 1), text.size(), text);
        }
        return bytes;
    }
};

QAction* Item(QWidget* form, const char* name) {
    return test::Find<QAction>(form, QLatin1String(name));
}

TEST_F(Fyaa3Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewSheet();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed302"_s), u"225,00"_s) << "SE 2: 100 + 100 ÷ 0,8 × 1 × 1";
    EXPECT_EQ(Shown(form.get(), u"ed320"_s), u"67.500,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"67.500,00"_s);
    EXPECT_TRUE(form->Modified());

    TypeEverything(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed320"_s), u"194,42"_s);
    // A stale block of another kind in the shared record, after the form was made.
    Core().CurFyaa.image.Set(BytesField{4086, 144}, QByteArray(144, '\x33'));
    Core().CurFyaa.image.Set(BytesField{5010, 11}, QByteArray(11, '\x33'));
    form->FormToRecord();
    const FyaaRecord saved = Core().CurFyaa;
    const RecordImage& image = saved.image;
    EXPECT_EQ(saved.EntType, 3);
    EXPECT_EQ(image.Get(BytesField{3078, 4086 - 3078}), ExpectedSlots());
    EXPECT_EQ(image.Get(BytesField{4086, 4230 - 4086}), QByteArray(4230 - 4086, '\0'));
    EXPECT_EQ(image.Get(BytesField{5010, 11}), QByteArray(11, '\0')) << "no permit date";
    // The 13 check bytes, and nothing else of the check area.
    QByteArray checks(100, '\0');
    for (int offset : {2850, 2852, 2856, 2859, 2861, 2862})
        checks[offset - 2850] = 1;
    EXPECT_EQ(image.Get(BytesField{2850, 100}), checks);
    EXPECT_EQ(image.Get(TextField{2966, 15}), u"1.500"_s) << "the working zone price";

    // Reopened, computed and written back: the same bytes.
    TfiFYAA3 again;
    again.RecordToForm();
    again.Calculate();
    EXPECT_EQ(Shown(&again, u"edEpifSAO2"_s), u"30,00"_s);
    EXPECT_EQ(Shown(&again, u"edTEp1"_s), u"10,00"_s) << "line 315's row shows line 314's";
    EXPECT_EQ(Shown(&again, u"edK4"_s), u"0,40"_s);
    again.FormToRecord();
    EXPECT_EQ(Core().CurFyaa.image.bytes(), saved.image.bytes());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(Fyaa3Form, SaveAndReopenThroughTheList) {
    auto form = NewSheet();
    TypeExample(form.get());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΟΙΚΟΠΕΔΟ"_s);
    Item(form.get(), "miSave")->trigger();
    EXPECT_FALSE(form->Modified());
    const qint32 aa = Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    ASSERT_GT(aa, 0);
    form.reset();

    Core().CurFyaa.Clear();
    ASSERT_TRUE(LoadSavedSheet(3, aa));
    TfiFYAA3 again;
    again.RecordToForm();
    again.Calculate();
    EXPECT_EQ(Shown(&again, u"ed320"_s), u"67.500,00"_s);
    EXPECT_EQ(Shown(&again, u"edEntypoDescr"_s), u"ΟΙΚΟΠΕΔΟ"_s);
    EXPECT_TRUE(Box<QCheckBox>(&again, u"cb303"_s)->isChecked());
}

// Whatever the user types in either row lands in both; entering line 315's row first takes
// line 314's texts, and the calculation reads line 314's.
TEST_F(Fyaa3Form, TheFractionRowsShowTheSameValues) {
    auto form = NewSheet();
    TypeExample(form.get());
    Tick(form.get(), u"cb314"_s);
    ASSERT_TRUE(test::ShowActive(form.get()));
    Box<QTabWidget>(form.get(), u"PageControl1"_s)->setCurrentIndex(5);
    EXPECT_EQ(QApplication::focusWidget(), Box(form.get(), u"edTEp"_s)) << "the tab's first box";

    TypeFraction(form.get()); // line 314's row
    auto* isog1 = Box<TEditFloat>(form.get(), u"edIsog1"_s);
    isog1->setFocus();
    EXPECT_EQ(Shown(form.get(), u"edTEp1"_s), u"100,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edK4"_s), u"0,40"_s);
    EXPECT_EQ(Shown(form.get(), u"edSE4"_s), u"2,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edSAO4"_s), u"0,80"_s) << "the working SAO by default";
    EXPECT_EQ(isog1->selectedText(), u"50,00"_s) << "entered holding it, ready to type over";
    EXPECT_EQ(Shown(form.get(), u"ed314"_s), u"0,7333"_s);

    isog1->selectAll();
    QTest::keyClicks(isog1, u"200"_s);
    Box(form.get(), u"edTE1"_s)->setFocus();
    EXPECT_EQ(Shown(form.get(), u"edIsog"_s), u"200,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed314"_s), u"1,7333"_s) << "(100 + 400 + 20) ÷ 300";

    // A text typed in line 315's row that the next entry overwrites never reaches 314's.
    auto* te = Box<TEditFloat>(form.get(), u"edTE"_s);
    te->setFocus();
    te->selectAll();
    QTest::keyClicks(te, u"100"_s);
    Box(form.get(), u"edTEp1"_s)->setFocus();
    EXPECT_EQ(Shown(form.get(), u"edTE1"_s), u"100,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed314"_s), u"1,8333"_s) << "(100 + 400 + 50) ÷ 300";
}

// "Σ.Α.Ο." and "Κ1" of either row open the dialogs, preset with the working SAO and the plot
// area; a result above 0 goes into both rows, a cancel or a 0 leaves them.
TEST_F(Fyaa3Form, TheParticularSaoAndKDialogsFillBothRows) {
    auto form = NewSheet();
    TypeExample(form.get());
    TypeFraction(form.get());
    Tick(form.get(), u"cb314"_s);
    QStringList preset;
    const auto accept = [&preset](const char* box, const char* typed, const char* ok) {
        return [&preset, box, typed, ok](QDialog& d) {
            for (auto* e : d.findChildren<TEditFloat*>())
                preset << e->objectName() + u'=' + e->text();
            auto* e = test::Find<TEditFloat>(&d, QLatin1String(box));
            e->setText(QLatin1String(typed));
            e->Leave();
            test::Click(&d, QLatin1String(ok));
            return d.result();
        };
    };
    // SAO* = 0,8 + 100 × 0,50 ÷ 250.
    prompts.OnDialog(accept("edEpif1", "100", "btOK"));
    test::Click(form.get(), u"lbSAO4"_s);
    EXPECT_TRUE(preset.contains(u"edEidSAO=0,80"_s)) << preset.join(u' ').toStdString();
    EXPECT_TRUE(preset.contains(u"edEidEpifania=250,00"_s)) << preset.join(u' ').toStdString();
    EXPECT_EQ(Shown(form.get(), u"edSAO3"_s), u"1,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edSAO4"_s), u"1,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed314"_s), u"0,6286"_s) << "220 ÷ (250 × 1,4)";

    // K1 = 150 ÷ 250, from the keyboard: the link takes the focus and Enter presses it.
    preset.clear();
    prompts.OnDialog(accept("edEpifania1", "150", "BitBtn1"));
    ASSERT_TRUE(test::ShowActive(form.get()));
    Box<QTabWidget>(form.get(), u"PageControl1"_s)->setCurrentIndex(5);
    auto* link = Box<QToolButton>(form.get(), u"lbK3"_s);
    EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus);
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    EXPECT_TRUE(preset.contains(u"edEpifania2=250,00"_s)) << preset.join(u' ').toStdString();
    EXPECT_EQ(Shown(form.get(), u"edK3"_s), u"0,60"_s);
    EXPECT_EQ(Shown(form.get(), u"edK4"_s), u"0,60"_s);

    // Cancelled, or accepted with nothing computed: both rows keep theirs, computed again.
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, u"btCancel"_s);
        return d.result();
    });
    test::Click(form.get(), u"lbSAO3"_s);
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, u"BitBtn1"_s);
        return d.result();
    });
    test::Click(form.get(), u"lbK4"_s);
    EXPECT_EQ(Shown(form.get(), u"edSAO3"_s), u"1,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edK4"_s), u"0,60"_s);
    EXPECT_EQ(prompts.dialogsShown().size(), 4);
    EXPECT_TRUE(prompts.asked().empty());
}

// A building area that takes up all the plot allows leaves line 315 nothing: no value, said
// once while it lasts, and nothing negative stored.
TEST_F(Fyaa3Form, NoUnbuiltRemainderGivesNoValueAndANotice) {
    auto form = NewSheet();
    ASSERT_TRUE(test::ShowActive(form.get()));
    TypeExample(form.get());
    TypeFraction(form.get());
    Tick(form.get(), u"cb315"_s);
    EXPECT_EQ(Shown(form.get(), u"ed315"_s), u"0,2667"_s);
    EXPECT_EQ(Shown(form.get(), u"ed320"_s), u"18.002,25"_s);

    Type(form.get(), u"edTEp"_s, u"400"_s); // 520 ÷ 300
    EXPECT_EQ(Shown(form.get(), u"ed315"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed320"_s), QString());
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"γραμμή 315"_s)) << prompts.texts()[0].toStdString();
    EXPECT_EQ(form->NoValueReason(), prompts.texts()[0]);
    Tick(form.get(), u"cb305"_s);
    Type(form.get(), u"edTEp"_s, u"500"_s);
    EXPECT_EQ(prompts.texts().size(), 1) << "told once while it lasts";

    form->FormToRecord();
    const RecordImage& image = Core().CurFyaa.image;
    EXPECT_EQ(image.Get(TextField{3942, 15}), QString());
    EXPECT_EQ(image.Get(TextField{4022, 15}), QString());

    Type(form.get(), u"edTEp"_s, u"100"_s); // mended
    EXPECT_EQ(Shown(form.get(), u"ed320"_s), u"14.401,80"_s) << "with 305";
    EXPECT_TRUE(form->NoValueReason().isEmpty());
    Type(form.get(), u"edTEp"_s, u"400"_s);
    EXPECT_EQ(prompts.texts().size(), 2) << "told again once it came back";
}

// Leaving a check box marks the sheet changed even when its tick stayed, so that closing asks.
TEST_F(Fyaa3Form, LeavingACheckBoxOrChangingTheOwnerMarksTheSheetChanged) {
    auto form = NewSheet();
    ASSERT_TRUE(test::ShowActive(form.get()));
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    tabs->setCurrentIndex(3);
    EXPECT_EQ(QApplication::focusWidget(), Box(form.get(), u"cb303"_s));
    EXPECT_FALSE(form->Modified());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Modified());
    EXPECT_FALSE(Box<QCheckBox>(form.get(), u"cb303"_s)->isChecked());
    prompts.Answer(PromptResult::Cancel);
    EXPECT_FALSE(form->CloseQuery());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ 3 στο αρχείο πριν την έξοδο ;"_s);

    form->SetModified(false);
    Box<QTabWidget>(form.get(), u"PageControl2"_s)->setCurrentIndex(1);
    EXPECT_TRUE(form->Modified());
}

// The tabs' captions and the box each gives the keyboard; no valuation date or permit date.
TEST_F(Fyaa3Form, TabsAndTheirFirstBoxes) {
    auto form = NewSheet();
    ASSERT_TRUE(test::ShowActive(form.get()));
    EXPECT_EQ(form->windowTitle(), u"(Εντυπο 3) Υπολογισμός Αξίας Οικοπέδου"_s);
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    const struct {
        const char16_t* caption;
        const char* focus;
    } expected[] = {{u"&Υπόχρεοι", "edEntypoDescr"},         {u"&Ακίνητο", "edPeriferia"},
                    {u"Υ&πολογισμός (Σελ.1)", "edTZ1"},      {u"Υπολογισμός (Σελ. 2)", "cb303"},
                    {u"Υπολογισμός (Σελ. 3)", "edEpifania"}, {u"Υπολογισμός (Σελ. 4)", "edTEp"},
                    {u"Υπολογισμός (Σελ. 5)", "cb316"}};
    ASSERT_EQ(tabs->count(), int(std::size(expected)));
    for (int step = 1; step <= tabs->count(); ++step) {
        const int i = step % tabs->count(); // the first tab last, once left
        tabs->setCurrentIndex(i);
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf16(expected[i].caption));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(expected[i].focus));
    }
    EXPECT_FALSE(FindByName<QWidget>(form.get(), u"lbAxiesCalcDate"_s));
    EXPECT_FALSE(FindByName<QWidget>(form.get(), u"edAdeiaDate"_s));
    EXPECT_FALSE(Box(form.get(), u"edEpifSAO1"_s)->isVisible());
}

} // namespace
