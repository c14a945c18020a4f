#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "valuesheets/fyaa4/FYAA4Lines.h"
#include "valuesheets/fyaa4/Fyaa4Fixture.h"
#include "valuesheets/list/SavedSheets.h"

// ΦΥΑΑ 4 as a window: typed boxes into the record and back, save and reopen, its exclusive
// groups, the conditions dialog, and the rules it adds to the frame.

namespace {

class Fyaa4Form : public Fyaa4Fixture {
protected:
    bool Ticked(QWidget* form, const char* name) {
        return Box<QCheckBox>(form, QLatin1String(name))->isChecked();
    }

    // The texts the sheet stores from 3078 to 3525, slot by slot (offsets typed in from the
    // sheet's layout), as the bytes of their string[15]s.
    static QByteArray ExpectedSlots(std::initializer_list<const char*> texts) {
        QByteArray bytes(3526 - 3078, '\0');
        int i = 0;
        for (const char* t : texts) {
            const QByteArray text(t);
            bytes[i * 16] = char(text.size());
            bytes.replace(i * 16 + 1, text.size(), text);
            ++i;
        }
        EXPECT_EQ(i, (3526 - 3078) / 16);
        return bytes;
    }
};

TEST_F(Fyaa4Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewSheet();
    TypeExample(form.get());
    EXPECT_EQ(form->windowTitle(), u"(Εντυπο 4) Υπολογισμός Αξίας  Αποθήκης"_s);
    EXPECT_EQ(Shown(form.get(), u"ed401"_s), u"1500"_s);
    EXPECT_EQ(Shown(form.get(), u"edSE2"_s), u"2,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed402"_s), u"0,60"_s);
    EXPECT_EQ(Shown(form.get(), u"edPalaiotita"_s), u"12"_s);
    EXPECT_EQ(Shown(form.get(), u"ed409"_s), u"0,85"_s);
    EXPECT_EQ(Shown(form.get(), u"ed423"_s), u"7.650,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"7.650,00"_s);
    EXPECT_TRUE(form->Modified());

    for (const char* box : {"cb408", "cb414", "cb415", "cb422"})
        Tick(form.get(), QLatin1String(box));
    // 7.650 × 0,90 × 0,80 × 0,85 × 0,90
    EXPECT_EQ(Shown(form.get(), u"ed423"_s), u"4.213,62"_s);
    // A stale block of another kind in the shared record, after the form was made.
    Core().CurFyaa.image.Set(BytesField{3526, 704}, QByteArray(704, '\x33'));
    Core().CurFyaa.image.Set(BytesField{2869, 81}, QByteArray(81, '\x01'));
    form->FormToRecord();
    const FyaaRecord saved = Core().CurFyaa;
    const RecordImage& image = saved.image;
    EXPECT_EQ(saved.EntType, 4);
    EXPECT_EQ(
        image.Get(BytesField{3078, 3526 - 3078}),
        ExpectedSlots({"10,00", "12",    "1500", "0,60", "", "", "",     "",        "2,00", "2,00",
                       "0,60",  "10,00", "0,90", "0,85", "", "", "",     "12",      "",     "0,80",
                       "0,85",  "",      "1,00", "",     "", "", "0,90", "4.213,62"}));
    EXPECT_EQ(image.Get(BytesField{3526, 4230 - 3526}), QByteArray(4230 - 3526, '\0'))
        << "not written by this sheet, left empty as a new sheet's";
    EXPECT_EQ(image.Get(TextField{5010, 10}), u"31/12/2004"_s);
    // The 19 check bytes, and nothing else of the check area.
    QByteArray checks(100, '\0');
    for (int offset : {2851, 2856, 2857, 2859, 2863, 2865})
        checks[offset - 2850] = 1;
    EXPECT_EQ(image.Get(BytesField{2850, 100}), checks);
    EXPECT_EQ(image.Get(TextField{2966, 15}), u"1.500"_s) << "the working zone price";
}

// Saved and reloaded, the sheet writes the same bytes: the boxes a reload fills (the area from
// 3078, the age from 3094, the damage factor from 3334) bring back the rest, which the
// calculation rebuilds even when the record's copies are spoilt.
TEST_F(Fyaa4Form, SaveReloadAndCalculateWriteTheSameBytes) {
    auto form = NewSheet();
    TypeExample(form.get());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΑΠΟΘΗΚΗ Υ1"_s);
    AnswerConditions();
    Tick(form.get(), u"cb412"_s);
    EXPECT_EQ(Shown(form.get(), u"ed412"_s), u"0,85"_s);
    EXPECT_EQ(Shown(form.get(), u"ed423"_s), u"6.502,50"_s);
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    const qint32 aa = Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    form.reset();
    Core().CurFyaa.Clear();
    ASSERT_TRUE(LoadSavedSheet(4, aa));
    const RecordImage saved = Core().CurFyaa.image;
    EXPECT_EQ(saved.Get(TextField{3078, 15}), u"10,00"_s);
    EXPECT_EQ(saved.Get(TextField{3254, 15}), u"10,00"_s);
    EXPECT_EQ(saved.Get(TextField{3094, 15}), u"12"_s);
    EXPECT_EQ(saved.Get(TextField{3350, 15}), u"12"_s);
    EXPECT_EQ(saved.Get(TextField{3334, 15}), u"0,85"_s);

    // Every computed box and every copy spoilt in the record: the reload does not read them.
    for (const SheetBox& box : Fyaa4Sheet::Boxes()) {
        if (box.kind != BoxKind::Check && !box.load && box.field.IsSet())
            Core().CurFyaa.image.Set(box.field.Text(), u"7"_s);
        for (const BoxField& copy : box.copies) {
            if (copy.IsSet())
                Core().CurFyaa.image.Set(copy.Text(), u"7"_s);
        }
    }
    TfiFYAA4 again;
    again.RecordToForm();
    EXPECT_EQ(Shown(&again, u"ed412"_s), u"0,85"_s) << "from 3334";
    again.Calculate();
    EXPECT_TRUE(prompts.asked().empty()) << "a reload opens no dialog";
    EXPECT_TRUE(Ticked(&again, "cb412"));
    EXPECT_EQ(Shown(&again, u"edEntypoDescr"_s), u"ΑΠΟΘΗΚΗ Υ1"_s);
    again.FormToRecord();
    EXPECT_EQ(Core().CurFyaa.image.bytes(), saved.bytes());
}

// The box just clicked wins in its group; "ισόγειο" unticks the basement's entrances from
// outside but not the one from inside, whose factor is then 0; the stages stay independent.
TEST_F(Fyaa4Form, ExclusiveGroupsKeepTheBoxJustClicked) {
    auto form = NewSheet();
    const char* kBoxes[] = {"cbIsogeio", "cbYpogeio", "cbEis1", "cbEis2", "cbEis3", "cb406",
                            "cb418",     "cb419",     "cb420",  "cb414",  "cb415"};
    const struct {
        const char* click;
        std::initializer_list<const char*> ticked;
        const char* line; // a line and what it shows
        const char16_t* shown;
    } steps[] = {
        {"cbYpogeio", {"cbYpogeio"}, "ed403", u""},
        {"cbEis1", {"cbYpogeio", "cbEis1"}, "ed403", u"0,50"},
        {"cbEis2", {"cbYpogeio", "cbEis2"}, "ed403", u""},
        {"cbEis3", {"cbYpogeio", "cbEis3"}, "ed405", u"0,30"},
        {"cbIsogeio", {"cbIsogeio"}, "ed402", u"0,60"},
        {"cbYpogeio", {"cbYpogeio"}, "ed402", u""},
        {"cb406", {"cbYpogeio", "cb406"}, "ed406", u"0,15"},
        {"cbIsogeio", {"cbIsogeio", "cb406"}, "ed406", u""},
        {"cbYpogeio", {"cbYpogeio", "cb406"}, "ed406", u"0,15"},
        {"cbEis1", {"cbYpogeio", "cbEis1"}, "ed406", u""},
        {"cb418", {"cbYpogeio", "cbEis1", "cb418"}, "ed418", u"1,00"},
        {"cb420", {"cbYpogeio", "cbEis1", "cb420"}, "ed418", u""},
        {"cb414", {"cbYpogeio", "cbEis1", "cb420", "cb414"}, "ed414", u"0,80"},
        {"cb415", {"cbYpogeio", "cbEis1", "cb420", "cb414", "cb415"}, "ed415", u"0,85"},
        // Out of the basement, its entrance from outside goes.
        {"cbYpogeio", {"cb420", "cb414", "cb415"}, "ed403", u""},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n << " " << s.click);
        Tick(form.get(), QLatin1String(s.click));
        for (const char* name : kBoxes) {
            const bool expected =
                std::find_if(s.ticked.begin(), s.ticked.end(), [name](const char* t) {
                    return qstrcmp(t, name) == 0;
                }) != s.ticked.end();
            EXPECT_EQ(Ticked(form.get(), name), expected) << name;
        }
        EXPECT_EQ(Shown(form.get(), QLatin1String(s.line)), QString::fromUtf16(s.shown));
    }
}

TEST_F(Fyaa4Form, DamageTakesTheDialogsCoefficientOnlyOnOk) {
    auto form = NewSheet();
    TypeExample(form.get());
    ExpectDamageTakesTheDialogsCoefficient(form.get(), u"cb412"_s, u"ed412"_s, u"ed423"_s,
                                           u"7.650,00"_s, u"6.502,50"_s);
}

// A new sheet is 0; one not yet placed is the product of its other lines.
TEST_F(Fyaa4Form, ANewSheetIsEmptyAndAnUnplacedOneTheOtherLines) {
    auto form = NewSheet(false);
    EXPECT_EQ(Shown(form.get(), u"ed423"_s), QString());
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed401"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed402"_s), QString()) << "no SE";
    EXPECT_EQ(Shown(form.get(), u"ed423"_s), u"8,50"_s) << "10 × 0,85";
}

// Leaving a calculation check box computes and marks the sheet changed even when left as it
// was; choosing another owner's tab marks it too.
TEST_F(Fyaa4Form, LeavingACheckBoxOrChangingTheOwnerMarksTheSheetChanged) {
    auto form = NewSheet();
    for (const char* name : {"cbEis1", "cb421"}) {
        SCOPED_TRACE(name);
        form->SetModified(false);
        auto* check = Box<QCheckBox>(form.get(), QLatin1String(name));
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(check, &in);
        EXPECT_FALSE(check->styleSheet().isEmpty()) << "highlighted while it has the focus";
        EXPECT_FALSE(form->Modified());
        QCoreApplication::sendEvent(check, &out);
        EXPECT_TRUE(check->styleSheet().isEmpty());
        EXPECT_TRUE(form->Modified());
    }
    form->SetModified(false);
    Box<QTabWidget>(form.get(), u"PageControl2"_s)->setCurrentIndex(2);
    EXPECT_TRUE(form->Modified());
}

TEST_F(Fyaa4Form, EachTabFocusesItsFirstFieldAndTheCloseQuestionNamesTheSheet) {
    auto form = NewSheet();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    ASSERT_EQ(tabs->count(), 5);
    const char* focus[] = {"edEntypoDescr", "edPeriferia", "ed401", "ed407", "cb413"};
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(focus[i])) << i;
    }
    EXPECT_EQ(tabs->tabText(2), u"Υ&πολογισμός (Σελ.1)"_s);
    EXPECT_EQ(tabs->tabText(3), u"Υπολογισμός (Σελ. 2)"_s);
    EXPECT_EQ(tabs->tabText(4), u"Υπολογισμός (Σελ. 3)"_s);
    EXPECT_TRUE(Box<QLabel>(form.get(), u"lbAxiesCalcDate"_s)->isVisibleTo(tabs->widget(3)));

    form->SetModified(true);
    prompts.Answer(PromptResult::Cancel);
    EXPECT_FALSE(form->CloseQuery());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ 4 στο αρχείο πριν την έξοδο ;"_s);
}

TEST_F(Fyaa4Form, EachHelpLabelShowsItsOwnSection) {
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhFYAA.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    office.WriteFile(u"PARAM/LhFYAA.TXT"_s, source.readAll());
    auto form = NewSheet();
    QStringList shown;
    for (int n = 1; n <= 7; ++n) {
        prompts.OnDialog([&shown](QDialog& d) {
            shown << test::Find<QPlainTextEdit>(&d, u"Memo1"_s)->toPlainText();
            return 1;
        });
        test::Click(form.get(), u"lbHelp%1"_s.arg(n));
    }
    ASSERT_EQ(shown.size(), 7);
    for (int n = 0; n < 7; ++n) {
        EXPECT_FALSE(shown[n].isEmpty()) << n + 1;
        EXPECT_EQ(shown.count(shown[n]), 1) << "a section of its own: " << n + 1;
    }
}

} // namespace
