#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include "buildingsheets/k1/K1.h"
#include "core/office/Files.h"
#include "core/parties/PartiesFixture.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/GonikesLayout.h"
#include "declarations/assets/AssetDet.h"
#include "declarations/fma/FMA.h"
#include "declarations/gonikes/GONIKES.h"
#include "platform/pages/PageJob.h"
#include "platform/record/Cp1253.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/list/HostStub.h"

// Letters outside the records' code page, through the windows: typed or pasted into the boxes a
// sheet's or a declaration's record keeps, refused with a message that names them; a party of
// the register holding them fills its slot with "?", as it is stored and printed, and is told.

namespace {

class CodePageBoxes : public SheetFixture<TfiGonikes> {
protected:
    // Each character one key, as a keyboard or an input method types it (an emoji is one key).
    static void Key(QWidget* box, const QString& text) {
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_unknown,
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
    static void Paste(QWidget* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    static QString TextOf(QWidget* box) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            return memo->toPlainText();
        return static_cast<QLineEdit*>(box)->text();
    }
    static void SetTextOf(QWidget* box, const QString& text) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
            memo->setPlainText(text);
            memo->moveCursor(QTextCursor::End);
        } else
            static_cast<QLineEdit*>(box)->setText(text);
    }
    // The messages shown since the count given, once the boxes have settled.
    QStringList ToldSince(qsizetype before) {
        QCoreApplication::processEvents();
        return prompts.texts().mid(before);
    }

    // The gift saved through its menu; its table open on its row, closed when it has none.
    static OfficeTable& Saved(TfiGonikes& gift) {
        test::Find<QAction>(&gift, u"miSave"_s)->trigger();
        const int code = Box<TEditInt>(&gift, u"edGonikesCode"_s)->Value;
        OfficeTable& t = Files().tblGonikes;
        if (code <= 0 || !t.Open() || !t.FindKey({code}))
            t.Close();
        return t;
    }

    HostStub host;
};

// Chooses the party with the tax number in the parties list.
test::ScriptedPrompts::DialogScript Choose(const QString& afm) {
    return Then([afm](QDialog& d) {
        auto* grid = FindByName<PickerGrid>(&d, u"grCustomers"_s);
        test::TypeText(grid, afm);
        QTest::keyClick(grid, Qt::Key_Return);
    });
}

} // namespace

TEST_F(CodePageBoxes, EveryKindOfFormRefusesWhatItsRecordCannotHoldTypedOrPasted) {
    Core().CurFyaa.Clear();
    TfiFYAA2 fyaa;
    Core().CurKapa.Clear();
    TfiK1 kapa;
    Core().CurGonikes.Clear();
    TfiGonikes gift;
    Core().CurFma.Clear();
    TfiFMA transfer;
    TfiGonikesDet giftAsset;
    TfiKlironomiesDet inheritanceAsset;
    const std::pair<const char*, QWidget*> boxes[] = {
        {"ΦΥΑΑ 2, the location's main road", Box(&fyaa, u"edOdos1"_s)},
        {"ΦΥΑΑ 2, the header's tax office", Box(&fyaa, u"edDOY"_s)},
        {"Κ1, a place of the location", Box(&kapa, u"edThesi"_s)},
        {"gift, the kinship typed in a party", Box(&gift, u"edDor1D8"_s)},
        {"gift, the cause", Box(&gift, u"edAitia"_s)},
        {"transfer, the property's description kept in the record", Box(&transfer, u"mmDetails"_s)},
        {"gift, an asset's text printed on its pages", Box(&giftAsset, u"mmDetails"_s)},
        {"inheritance, an asset's text", Box(&inheritanceAsset, u"mmDetails"_s)},
    };
    struct Case {
        const char* what;
        QString typed;
        QString refused; // the character named, empty when taken
        QString plain;   // the form suggested, empty for none
    };
    const Case cases[] = {
        {"U with diaeresis", u"Ü"_s, u"Ü"_s, u"U"_s},
        {"E with acute", u"É"_s, u"É"_s, u"E"_s},
        {"L with stroke", u"Ł"_s, u"Ł"_s, u"L"_s},
        {"an emoji", u"😀"_s, u"😀"_s, {}},
        {"a CJK ideograph", u"中"_s, u"中"_s, {}},
        {"Greek with dialytika and tonos", u"ΪΰΆ"_s, {}, {}},
        {"the euro sign", u"€"_s, {}, {}},
    };
    for (const auto& [where, box] : boxes) {
        for (const Case& c : cases) {
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(std::string(where) + ", " + c.what +
                             (pasted ? ", pasted" : ", typed"));
                SetTextOf(box, u"ΑΒ"_s);
                const QString more = pasted ? u"Χ"_s + c.typed + u"Ψ"_s : c.typed;
                const qsizetype before = prompts.texts().size();
                pasted ? Paste(box, more) : Key(box, more);
                const QStringList told = ToldSince(before);
                if (c.refused.isEmpty()) {
                    EXPECT_EQ(TextOf(box), u"ΑΒ"_s + more);
                    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
                    continue;
                }
                EXPECT_EQ(TextOf(box), u"ΑΒ"_s) << "nothing of it goes in";
                EXPECT_EQ(told.size(), 1);
                if (told.size() != 1)
                    continue;
                EXPECT_TRUE(told[0].contains(u"«%1»"_s.arg(c.refused))) << told[0].toStdString();
                EXPECT_EQ(told[0].contains(u"Γράψτε «%1»"_s.arg(c.plain)), !c.plain.isEmpty())
                    << told[0].toStdString();
            }
        }
    }
}

// The description is the row's own text: it keeps any letter.
TEST_F(CodePageBoxes, TheDescriptionKeepsAnyLetter) {
    Core().CurGonikes.Clear();
    TfiGonikes gift;
    QWidget* box = Box(&gift, u"edEntypoDescr"_s);
    Key(box, u"MÜLLER 😀"_s);
    Paste(box, u" ŁÓDŹ"_s);
    EXPECT_EQ(TextOf(box), u"MÜLLER 😀 ŁÓDŹ"_s);
    EXPECT_TRUE(ToldSince(0).isEmpty());
}

TEST_F(CodePageBoxes, APartyWithLettersTheRecordLacksShowsStoresAndPrintsThemAsQuestionMarks) {
    AddRegisterParties({Person(7, u"090000010"_s, u"MÜLLER"_s, u"JOSÉ"_s,
                               {{u"HOdos"_s, u"ΑΘΗΝΑΣ"_s}, {u"HDimos"_s, u"ΑΘΗΝΑΙΩΝ"_s}})});
    Core().CurGonikes.Clear();
    TfiGonikes gift;
    Key(Box(&gift, u"edEntypoDescr"_s), u"ΔΩΡΕΑ MÜLLER"_s);
    prompts.OnDialog(Choose(u"090000010"_s));
    test::Click(&gift, u"imFindAFMFDr"_s);
    EXPECT_EQ(Shown(&gift, u"edDor1D2"_s), u"M?LLER"_s);
    EXPECT_EQ(Shown(&gift, u"edDor1D3"_s), u"JOS?"_s);
    EXPECT_EQ(Shown(&gift, u"edDor1D9"_s), u"ΑΘΗΝΑΣ"_s);
    const auto expectTold = [](const QString& text, const char16_t* then) {
        for (const QString& part : {u"«MÜLLER JOSÉ» (κωδικός 7)"_s, u"Επώνυμο: «Ü» (γράψτε «U»)"_s,
                                    u"Όνομα: «É» (γράψτε «E»)"_s, QString::fromUtf16(then)})
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(u"Οδός"_s)) << "only the fields that lose a letter";
    };
    ASSERT_EQ(prompts.texts().size(), 1);
    expectTold(prompts.texts()[0], u"επιλέξτε τον ξανά");

    OfficeTable& t = Saved(gift);
    ASSERT_TRUE(t.IsOpen());
    EXPECT_EQ(t.FieldByName(u"EntypoDescr"_s).AsString(), u"ΔΩΡΕΑ MÜLLER"_s);
    const QByteArray details = t.FieldByName(u"Details"_s).AsBytes();
    // The giver's slot at 73: the surname a string[40] at 13 in it, the name a string[15] at 54.
    EXPECT_EQ(details.mid(73 + 13, 7), QByteArray("\x06M?LLER"));
    EXPECT_EQ(details.mid(73 + 54, 5), QByteArray("\x04JOS?"));

    TfiGonikes* reopened = ReopenGonikesDeclaration(t);
    t.Close();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Shown(reopened, u"edDor1D2"_s), u"M?LLER"_s);
    ASSERT_EQ(prompts.texts().size(), 2) << "refreshed from the register, and told again";
    expectTold(prompts.texts()[1], u"ανοίξτε ξανά το έντυπο");

    RecordingSink printer;
    SetPrintOutput(&printer);
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, u"rbPrint"_s);
        return 1;
    });
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    test::Find<QAction>(reopened, u"miPrint"_s)->trigger();
    SetPrintOutput(nullptr);
    ASSERT_FALSE(printer.jobs.empty());
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qlDor1Fld2"_s), u"M?LLER"_s);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qlDor1Fld3"_s), u"JOS?"_s);
}

// A party of the register with control characters in its texts (pasted before the party form
// refused them) fills its slot with a space for each, a CR LF one, and is told with them as with
// a letter the code page lacks; none reaches the record, at the hand-over or when the reopened
// declaration refreshes its parties from the register.
TEST_F(CodePageBoxes, APartyWithControlCharactersFillsItsSlotWithSpacesAndIsTold) {
    AddRegisterParties({Person(7, u"090000010"_s, u"ΠΑΠΑ\tΔΟΠΟΥΛΟΣ"_s, u"ΓΙΑΝ\uFFFDΗΣ"_s,
                               {{u"HOdos"_s, u"ΟΔΟΣ\r\nΠΡΩΤΗ"_s}})});
    Core().CurGonikes.Clear();
    TfiGonikes gift;
    prompts.OnDialog(Choose(u"090000010"_s));
    test::Click(&gift, u"imFindAFMFDr"_s);
    const auto expectSlot = [](QWidget* form) {
        EXPECT_EQ(Shown(form, u"edDor1D2"_s), u"ΠΑΠΑ ΔΟΠΟΥΛΟΣ"_s);
        EXPECT_EQ(Shown(form, u"edDor1D3"_s), u"ΓΙΑΝ?ΗΣ"_s);
        EXPECT_EQ(Shown(form, u"edDor1D9"_s), u"ΟΔΟΣ ΠΡΩΤΗ"_s);
    };
    const auto expectTold = [](const QString& text) {
        for (const QString& part :
             {u"Επώνυμο: U+0009 (στηλοθέτης)"_s, u"Όνομα: «\uFFFD»"_s,
              u"Οδός (Διεύθυνση Κατοικίας): U+000D (αλλαγή γραμμής), U+000A (αλλαγή γραμμής)"_s,
              u"τυπώνει «?», και ένα κενό για κάθε χαρακτήρα ελέγχου."_s})
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    };
    expectSlot(&gift);
    ASSERT_EQ(prompts.texts().size(), 1);
    expectTold(prompts.texts()[0]);

    OfficeTable& t = Saved(gift);
    ASSERT_TRUE(t.IsOpen());
    // The giver's surname, a string[40] at 13 of the slot at 73.
    EXPECT_EQ(t.FieldByName(u"Details"_s).AsBytes().mid(73 + 13, 14),
              "\x0d" + ToCp1253(u"ΠΑΠΑ ΔΟΠΟΥΛΟΣ"_s));

    TfiGonikes* reopened = ReopenGonikesDeclaration(t);
    t.Close();
    ASSERT_TRUE(reopened);
    expectSlot(reopened);
    ASSERT_EQ(prompts.texts().size(), 2) << "refreshed from the register, and told again";
    expectTold(prompts.texts()[1]);
}
