/*
 * Tests the asset dialog of the gift and the inheritance declarations, and the insert, change and
 * delete commands that open it, on the act fixture. Most tests first save sheets with SaveSheets,
 * which keeps each sheet's list text in items, and only then make the dialog or run a command, so
 * the sheet list can show them. A command opens its dialog through prompts.OnDialog, whose
 * callback fills and clicks the dialog as a user would and returns its result to the command. Rows
 * are then read back through ReadAssets and compared with what was typed, ticked or dropped.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "core/acts/ActFixture.h"
#include "core/records/AaghsLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "declarations/assets/AssetCommands.h"
#include "declarations/assets/AssetDet.h"
#include "declarations/descriptions/PropertyDescription.h"
#include "declarations/descriptions/SheetCheckList.h"
#include "platform/base/Paths.h"
#include "platform/table/TableFixtures.h"

// The asset dialog on an act with three saved sheets, driven as the forms' buttons open it.

namespace {

// Fixture for the dialog tests; items holds the list texts of the sheets saved, in the order
// SaveSheets saves them, and the tests index it as rows of the list.
class AssetDetTest : public ActFixture {
protected:
    // Owners' share values into the slots from first.
    static Fill Owners(int first, std::vector<const char16_t*> values) {
        // The values are captured by copy, so the Fill can be used after Owners returns. Value n
        // goes to person slot n, SheetPerson::Size apart: Owners(FyaaLayout::Persons, {"1.000,50",
        // "2.000"}) writes at Persons and at Persons + Size.
        return [first, values](RecordImage& image) {
            int n = 0;
            for (const char16_t* v : values)
                image.Set(At(first + SheetPerson::Size * n++, SheetPerson::AxiaMeridioy),
                          QString::fromUtf16(v));
        };
    }
    // A dwelling worth 3.000,50, a warehouse worth 40.000 and a field worth 100, listed by
    // kind as text: 1., 15., 21.
    void SaveSheets() {
        // Each item is the kind, the key the Add call returned and the description, joined by
        // dots. The dwelling's owners add up to 1.000,50 + 2.000 = 3.000,50.
        items = {
            u"1.%1.ΔΙΑΜΕΡΙΣΜΑ"_s.arg(
                AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s, Owners(FyaaLayout::Persons, {u"1.000,50", u"2.000"}))),
            u"15.%1.ΑΠΟΘΗΚΗ"_s.arg(
                AddKapa(15, u"ΑΠΟΘΗΚΗ"_s, Owners(KapaLayout::Persons, {u"40.000"}))),
            u"21.%1.ΑΓΡΟΣ"_s.arg(AddAaghs(u"ΑΓΡΟΣ"_s, Owners(AaghsLayout::Persons, {u"100"})))};
    }
    // Only the first line WritePropertyDescription writes is returned, and the value it reports is
    // dropped; the tests build the memo text they expect from these paragraphs.
    static QString Paragraph(const QString& item) {
        QStringList lines;
        double value = 0;
        EXPECT_TRUE(WritePropertyDescription(lines, item, value));
        return lines.value(0);
    }
    // A failed read fails the test with the error text, and the rows read so far, possibly none,
    // are returned.
    static std::vector<AssetRow> Rows(AssetKind kind, qint32 inCode) {
        std::vector<AssetRow> rows;
        QString error;
        EXPECT_TRUE(ReadAssets(kind, inCode, &rows, &error)) << error.toStdString();
        return rows;
    }

    static TEditReal* Value(QDialog& d, const QString& name) {
        return test::Find<TEditReal>(&d, name);
    }
    static QPlainTextEdit* Memo(QDialog& d) {
        return test::Find<QPlainTextEdit>(&d, u"mmDetails"_s);
    }
    static SheetCheckList* List(QDialog& d) {
        return test::Find<SheetCheckList>(&d, u"clsFromFYAA"_s);
    }
    static void Tick(QDialog& d, std::initializer_list<int> rows) {
        for (int row : rows)
            List(d)->item(row)->setCheckState(Qt::Checked);
    }
    // A drop on the text of data; whether it was taken.
    static bool Drop(QDialog& d, const QMimeData& data) {
        // Drops go on the memo's viewport, where a drop on a QPlainTextEdit is received.
        return test::Drop(Memo(d)->viewport(), data);
    }
    static bool DropSheet(QDialog& d, const QString& item) {
        QMimeData data;
        // The sheet list's own MIME type carrying the item's text in UTF-8, as a drag from the
        // list carries it.
        data.setData(SheetCheckList::MimeType(), item.toUtf8());
        return Drop(d, data);
    }

    QStringList items;
};

// Rows 2 and 0 are ticked: the transfer gives 3.000,50 + 100 = 3.100,50.
TEST_F(AssetDetTest, InsertTakesTheTickedSheetsTextsAndSum) {
    SaveSheets();
    prompts.OnDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Λεπτομέρειες περιουσιακών στοιχείων"_s);
        EXPECT_FALSE(test::Find<QGroupBox>(&d, u"gbLoadFromFYAA"_s)->isHidden());
        EXPECT_EQ(List(d)->Items(), items);
        QStringList shown;
        for (int i = 0; i < List(d)->count(); ++i)
            shown << List(d)->item(i)->text();
        EXPECT_EQ(shown, (QStringList{u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΑΠΟΘΗΚΗ"_s, u"ΑΓΡΟΣ"_s}));

        test::Find<QCheckBox>(&d, u"cbEidos"_s)->setChecked(true);
        test::Find<QComboBox>(&d, u"cbKategory"_s)->setCurrentIndex(4);
        Value(d, u"edDilAxia"_s)->setText(u"5000"_s);
        Memo(d)->setPlainText(u"ΠΡΟΙΚΑ"_s);
        Tick(d, {2, 0});
        test::Click(&d, u"btSelectedFYAA"_s);
        EXPECT_EQ(Value(d, u"edAntAxia"_s)->text(), u"3.100,50"_s);
        test::Click(&d, u"btSave"_s);
        // The dialog's result is returned to InsertAssetCommand, which reports true only when the
        // row was saved.
        return d.result();
    });
    // 8 stands for the declaration's key; a key of 0 is refused (see
    // CommandsOnADeclarationNeverSavedAndDeleteAsked).
    EXPECT_TRUE(InsertAssetCommand(nullptr, AssetKind::Gift, 8));
    const std::vector<AssetRow> rows = Rows(AssetKind::Gift, 8);
    ASSERT_EQ(rows.size(), 1u);
    // The paragraphs follow the typed text in list order, items[0] before items[2], although row 2
    // was ticked first.
    const QString text = u"ΠΡΟΙΚΑ\n"_s + Paragraph(items[0]) + u'\n' + Paragraph(items[2]);
    // The first row of the declaration takes AA 1; the ticked cbEidos stores RealEstateMark, and
    // DetailsStart keeps the first 97 characters followed by three dots.
    AssetRow expected{.InCode = 8,
                      .AA = 1,
                      .Eidos = RealEstateMark(),
                      .Kategory = 4,
                      .AntAxia = 3100.5,
                      .DilAxia = 5000,
                      .DetailsStart = text.left(97) + u"..."_s,
                      .Details = text};
    EXPECT_EQ(rows[0], expected);
}

TEST_F(AssetDetTest, TransferOfNothingKeepsTheValueAndADropTakesOneSheetsValue) {
    SaveSheets();
    TfiGonikesDet d;
    d.StartInsert(3);
    Value(d, u"edAntAxia"_s)->SetValue(777);
    Memo(d)->setPlainText(u"ΚΕΙΜΕΝΟ"_s);
    // With nothing ticked the transfer changes neither the value nor the memo.
    test::Click(&d, u"btSelectedFYAA"_s);
    EXPECT_EQ(Value(d, u"edAntAxia"_s)->Value, 777.0);
    EXPECT_EQ(Memo(d)->toPlainText(), u"ΚΕΙΜΕΝΟ"_s);

    // Two ticked, then the warehouse dropped: its value alone, its text after theirs.
    Tick(d, {0, 2});
    test::Click(&d, u"btSelectedFYAA"_s);
    // 3.000,50 + 100 of the dwelling and the field.
    EXPECT_EQ(Value(d, u"edAntAxia"_s)->Value, 3100.5);
    EXPECT_TRUE(DropSheet(d, items[1]));
    // A dropped sheet replaces the value with its own instead of adding to it, while its paragraph
    // is appended to the memo.
    EXPECT_EQ(Value(d, u"edAntAxia"_s)->text(), u"40.000,00"_s);
    const QString text = u"ΚΕΙΜΕΝΟ\n"_s + Paragraph(items[0]) + u'\n' + Paragraph(items[2]) +
                         u'\n' + Paragraph(items[1]);
    EXPECT_EQ(Memo(d)->toPlainText(), text);

    // Only the sheet list's drops are taken; a sheet gone since the list was read writes
    // nothing and is named.
    QMimeData plain;
    plain.setText(u"ΞΕΝΟ ΚΕΙΜΕΝΟ"_s);
    // A drop of plain text without the sheet list's MIME type is refused.
    EXPECT_FALSE(Drop(d, plain));
    // Key 99 was never saved: the drop is taken, but the memo and the value stay as they were and
    // a prompt names the sheet.
    EXPECT_TRUE(DropSheet(d, u"15.99.ΣΒΗΣΜΕΝΟ"_s));
    EXPECT_EQ(Memo(d)->toPlainText(), text);
    EXPECT_EQ(Value(d, u"edAntAxia"_s)->Value, 40000.0);
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_TRUE(prompts.texts().back().contains(u"ΣΒΗΣΜΕΝΟ"_s));
}

// A sheet dragged from the list with Shift held, which proposes a move, is answered as a copy:
// the list keeps the sheet on the screen.
TEST_F(AssetDetTest, ASheetDraggedWithShiftIsAnsweredAsACopy) {
    SaveSheets();
    TfiGonikesDet d;
    d.StartInsert(3);
    QMimeData data;
    data.setData(SheetCheckList::MimeType(), items[1].toUtf8());
    // Shift proposes a move; both the drag entry and the drop are answered with a copy, and the
    // paragraph still arrives.
    const test::DropAnswer a = test::DropFrom(Memo(d)->viewport(), data, Qt::ShiftModifier);
    ASSERT_EQ(a.proposed, Qt::MoveAction);
    EXPECT_EQ(a.entry, Qt::CopyAction);
    EXPECT_EQ(a.drop, Qt::CopyAction);
    EXPECT_EQ(Memo(d)->toPlainText(), Paragraph(items[1]));
}

TEST_F(AssetDetTest, ChangeShowsTheRowAndUntickingClearsRealEstate) {
    const struct Case {
        AssetKind kind;
        QStringList values; // the value boxes, edAntAxia first
        QString absent;
    } cases[] = {
        {AssetKind::Gift, {u"edAntAxia"_s, u"edDilAxia"_s}, u"edAgorAxia"_s},
        {AssetKind::Inheritance,
         {u"edAntAxia"_s, u"edAgorAxia"_s, u"edTotalAxia"_s},
         u"edDilAxia"_s},
    };
    for (const Case& c : cases) {
        AssetRow row;
        row.InCode = 2;
        row.Eidos = RealEstateMark();
        row.Kategory = 12;
        row.Details = u"Α"_s;
        // AssetValueFields gives the kind's value boxes with member pointers into AssetRow; they
        // are set to 1000.25, 2000.5 and, for the inheritance, 3000.75.
        const auto fields = AssetValueFields(c.kind);
        ASSERT_EQ(fields.size(), size_t(c.values.size()));
        for (size_t i = 0; i < fields.size(); ++i)
            row.*fields[i].member = 1000.25 * double(i + 1);
        QString error;
        // The same row is inserted twice; the change made through row below reaches the second row
        // only, and the first keeps Α.
        ASSERT_TRUE(InsertAsset(c.kind, &row, &error));
        ASSERT_TRUE(InsertAsset(c.kind, &row, &error));
        prompts.OnDialog([&](QDialog& d) {
            EXPECT_TRUE(test::Find<QCheckBox>(&d, u"cbEidos"_s)->isChecked());
            EXPECT_EQ(test::Find<QComboBox>(&d, u"cbKategory"_s)->currentIndex(), 12);
            EXPECT_EQ(Memo(d)->toPlainText(), u"Α"_s);
            // The gift has no edAgorAxia and the inheritance no edDilAxia: the dialog does not
            // build the other kind's box at all.
            EXPECT_EQ(FindByName<QWidget>(&d, c.absent), nullptr);
            for (int i = 0; i < c.values.size(); ++i) {
                EXPECT_EQ(Value(d, c.values[i])->Value, 1000.25 * (i + 1));
                // The boxes get 7, 8 and 9, which the saved row must hold.
                Value(d, c.values[i])->setText(QString::number(i + 7));
            }
            // Unticking cbEidos stores an empty Eidos instead of RealEstateMark.
            test::Find<QCheckBox>(&d, u"cbEidos"_s)->setChecked(false);
            Memo(d)->setPlainText(u"ΝΕΟ"_s);
            test::Click(&d, u"btSave"_s);
            return d.result();
        });
        EXPECT_TRUE(ChangeAssetCommand(nullptr, c.kind, row));
        const std::vector<AssetRow> rows = Rows(c.kind, 2);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].Details, u"Α"_s) << "the other row";
        EXPECT_EQ(rows[1].AA, 2);
        EXPECT_EQ(rows[1].Eidos, QString());
        EXPECT_EQ(rows[1].Details, u"ΝΕΟ"_s);
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(rows[1].*fields[i].member, double(i + 7));
    }
}

TEST_F(AssetDetTest, AFailedWriteKeepsTheDialogAsTyped) {
    {
        // The trigger makes every insert into GonikDet abort; the raw file is closed when the
        // block ends, before the dialog writes.
        tables::RawFile raw(OfficePath(AssetTableName(AssetKind::Gift)));
        ASSERT_TRUE(raw.Exec(u"CREATE TRIGGER refuse BEFORE INSERT ON GonikDet "
                             u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    }
    prompts.OnDialog([&](QDialog& d) {
        Memo(d)->setPlainText(u"ΟΙΚΟΠΕΔΟ"_s);
        Value(d, u"edAntAxia"_s)->setText(u"12.500"_s);
        test::Click(&d, u"btSave"_s);
        // The failed write leaves the dialog open with the memo and the amount exactly as typed.
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(Memo(d)->toPlainText(), u"ΟΙΚΟΠΕΔΟ"_s);
        EXPECT_EQ(Value(d, u"edAntAxia"_s)->text(), u"12.500"_s);
        // The error prompt is the only prompt asked so far.
        EXPECT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked().back().kind, PromptKind::Error);
        {
            tables::RawFile raw(OfficePath(AssetTableName(AssetKind::Gift)));
            // The trigger is dropped while the dialog is still open, so the second save in this
            // same dialog succeeds, and "12.500" is stored as 12500.
            EXPECT_TRUE(raw.Exec(u"DROP TRIGGER refuse"_s));
        }
        test::Click(&d, u"btSave"_s);
        return d.result();
    });
    EXPECT_TRUE(InsertAssetCommand(nullptr, AssetKind::Gift, 1));
    const std::vector<AssetRow> rows = Rows(AssetKind::Gift, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Details, u"ΟΙΚΟΠΕΔΟ"_s);
    EXPECT_EQ(rows[0].AntAxia, 12500.0);
}

TEST_F(AssetDetTest, ClosingAfterAChangeAsksWhetherToWrite) {
    // kOpen marks a dialog that never emitted finished.
    constexpr int kOpen = -1;
    const struct Case {
        const char* what;
        bool typed;
        std::optional<PromptResult> answer;
        int finished;
        size_t rows;
    } cases[] = {
        {"nothing typed: no question", false, {}, QDialog::Rejected, 0},
        {"Άκυρο keeps it open", true, PromptResult::Cancel, kOpen, 0},
        {"Όχι lets the text go", true, PromptResult::No, QDialog::Rejected, 0},
        {"Ναι writes the row", true, PromptResult::Yes, QDialog::Accepted, 1},
    };
    qint32 inCode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfiGonikesDet d;
        // Each case gets its own key, so the rows counted belong to that case alone.
        d.StartInsert(++inCode);
        int finished = kOpen;
        QObject::connect(&d, &QDialog::finished, [&finished](int r) { finished = r; });
        if (c.typed)
            Memo(d)->setPlainText(u"ΟΙΚΟΠΕΔΟ"_s);
        if (c.answer)
            prompts.Answer(*c.answer);
        const size_t asked = prompts.asked().size();
        // Closing asks a question only when something was typed; Cancel keeps the dialog open, No
        // closes it rejected without writing, Yes writes the row and accepts.
        test::Click(&d, u"btClose"_s);
        EXPECT_EQ(prompts.asked().size() - asked, c.answer ? 1u : 0u);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(Rows(AssetKind::Gift, inCode).size(), c.rows);
    }
}

TEST_F(AssetDetTest, CommandsOnADeclarationNeverSavedAndDeleteAsked) {
    // Key 0 is a declaration never saved: the insert is refused with SaveDeclarationFirstText and
    // no dialog is shown.
    EXPECT_FALSE(InsertAssetCommand(nullptr, AssetKind::Gift, 0));
    EXPECT_EQ(prompts.texts(), QStringList{SaveDeclarationFirstText()});
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    // Deleting on key 0 is refused without a question, so the only prompt is still the one above.
    EXPECT_FALSE(DeleteAssetCommand(AssetKind::Gift, 0, 1));
    EXPECT_EQ(prompts.asked().size(), 1u) << "no question";

    for (const QString& text : {u"Α"_s, u"Β"_s, u"Γ"_s}) {
        AssetRow row;
        row.InCode = 6;
        row.Details = text;
        QString error;
        ASSERT_TRUE(InsertAsset(AssetKind::Inheritance, &row, &error));
    }
    prompts.Answer(PromptResult::No);
    // Answered No, nothing is deleted and all three rows stay.
    EXPECT_FALSE(DeleteAssetCommand(AssetKind::Inheritance, 6, 2));
    // The delete question has No as its default button.
    EXPECT_EQ(prompts.asked().back().buttons, PromptButtons::YesNoDefaultNo);
    EXPECT_EQ(Rows(AssetKind::Inheritance, 6).size(), 3u);
    prompts.Answer(PromptResult::Yes);
    EXPECT_TRUE(DeleteAssetCommand(AssetKind::Inheritance, 6, 2));
    const std::vector<AssetRow> rows = Rows(AssetKind::Inheritance, 6);
    ASSERT_EQ(rows.size(), 2u);
    // After row 2 is deleted, the rows are numbered again: Γ, formerly AA 3, now has AA 2.
    EXPECT_EQ(rows[1].AA, 2);
    EXPECT_EQ(rows[1].Details, u"Γ"_s);
}

TEST_F(AssetDetTest, WorkedFromTheKeyboard) {
    SaveSheets();
    TfiKlironomiesDet d;
    d.StartInsert(4);
    ASSERT_TRUE(test::ShowActive(&d));
    auto* kind = test::Find<QComboBox>(&d, u"cbKategory"_s);
    // The dialog opens with the keyboard on cbEidos; Space ticks it and Return moves on to the
    // category.
    EXPECT_EQ(QApplication::focusWidget(), test::Find<QCheckBox>(&d, u"cbEidos"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), kind);
    // Typed characters select no category; only the arrow keys do, and two Downs reach index 2.
    test::TypeText(kind, u"1Κ"_s); // typing picks nothing
    EXPECT_EQ(kind->currentIndex(), 0);
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(kind->currentIndex(), 2);
    QTest::keyClick(kind, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Value(d, u"edAntAxia"_s));
    test::TypeText(QApplication::focusWidget(), u"10"_s);
    // In the value boxes, Down and Up move between edAntAxia and edAgorAxia.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Value(d, u"edAgorAxia"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Value(d, u"edAntAxia"_s));

    // Tab reaches the list, Space ticks its item, Enter on the transfer button presses it.
    List(d)->setFocus();
    // Row 1 is items[1], the warehouse, worth 40.000.
    List(d)->setCurrentRow(1);
    QTest::keyClick(List(d), Qt::Key_Space);
    EXPECT_EQ(List(d)->CheckedItems(), QStringList{items[1]});
    QTest::keyClick(List(d), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), test::Find<QWidget>(&d, u"btSelectedFYAA"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Value(d, u"edAntAxia"_s)->Value, 40000.0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Memo(d));
    // Tab in the memo moves the keyboard on to btSave instead of typing a tab.
    QTest::keyClick(Memo(d), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), test::Find<QWidget>(&d, u"btSave"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::vector<AssetRow> rows = Rows(AssetKind::Inheritance, 4);
    ASSERT_EQ(rows.size(), 1u);
    // Eidos is RealEstateMark because cbEidos was ticked with Space at the start.
    EXPECT_EQ(rows[0].Eidos, RealEstateMark());
    EXPECT_EQ(rows[0].Kategory, 2);
    EXPECT_EQ(rows[0].AntAxia, 40000.0);
}

// An amount is written as typed, to the cent, or refused as its box is left, naming the amount
// typed and the one the table would give back (none beyond what it keeps: 0), its text kept.
TEST_F(AssetDetTest, AnAmountTheTableWouldNotGiveBackToTheCentIsRefused) {
    // A null kept means the amount is written as written; otherwise kept is the amount the message
    // says the table would give back.
    const struct {
        const char* typed;
        const char* kept; // the amount named; null: written
        double written = 0;
    } cases[] = {
        {"123456789012345678", "0,00"}, // shown, it would be 123.456.789.012.346.000,00
        {"12345678901234,56", "0,00"},
        {"1000000000000", "0,00"},
        {"999999999999,995", "0,00"}, // to the cent, beyond
        {"999999999999,99", nullptr, 999999999999.99},
        {"-999999999999,99", nullptr, -999999999999.99},
        {"0,125", nullptr, 0.13}, // half away from zero, as the box rounds
    };
    qint32 inCode = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        TfiGonikesDet d;
        d.StartInsert(++inCode);
        ASSERT_TRUE(test::ShowActive(&d));
        TEditReal* box = Value(d, u"edDilAxia"_s);
        box->setFocus();
        // The amount is typed and the box left with Tab; only the prompts shown when the box is
        // left are collected.
        test::TypeText(box, typed);
        const qsizetype told = prompts.texts().size();
        QTest::keyClick(box, Qt::Key_Tab);
        const QStringList said = prompts.texts().mid(told);
        // Save is clicked in every case; a refused amount writes nothing and leaves the dialog
        // open.
        test::Click(&d, u"btSave"_s);
        if (!c.kept) {
            EXPECT_EQ(said, QStringList());
            ASSERT_EQ(Rows(AssetKind::Gift, inCode).size(), 1u);
            EXPECT_EQ(Rows(AssetKind::Gift, inCode)[0].DilAxia, c.written);
            continue;
        }
        // The message names the typed text unchanged and the amount the table would keep, here
        // always 0,00.
        EXPECT_EQ(said, QStringList{u"Το ποσό «%1» του πεδίου «Δηλωθείσα Αξία» δεν αποθηκεύεται "
                                    u"ακριβώς: το πεδίο θα κρατούσε «%2», άλλο ποσό. Ποσά έως "
                                    u"999.999.999.999,99 τα κρατά πάντα ως το λεπτό."_s.arg(
                                        typed, QString::fromUtf8(c.kept))});
        EXPECT_EQ(box->text(), typed) << "kept for mending";
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Rows(AssetKind::Gift, inCode).size(), 0u);
        SilenceExitRules(&d);
    }
}

// What page 2 says of an amount of a box captioned caption that it would print cut.
QString NotOnPageTwo(const QString& amount, const QString& caption) {
    return u"Το ποσό «%1» του πεδίου «%2» δεν χωράει στη σελίδα 2 της δήλωσης: η σελίδα "
           u"τυπώνει ποσά έως 999.999.999,99."_s.arg(amount, caption);
}

// The inheritance's page 2 prints an amount of 15 places as shown: a longer one is refused as its
// box is left, typed, and at «Καταχώριση», dropped, its text kept for mending and the keyboard in
// its box. The gift's page holds 30 places.
TEST_F(AssetDetTest, AnAmountPageTwoWouldPrintCutIsRefusedHoweverItCameIn) {
    const QString big = u"1234567890,12"_s;
    const struct {
        AssetKind kind;
        const char* box;
        QString text;
        bool dropped;
        const char* refused; // the caption named; null: written
        double written = 0;
    } cases[] = {
        {AssetKind::Inheritance, "edAntAxia", big, false, "Αντικειμενική Αξία"},
        {AssetKind::Inheritance, "edAgorAxia", big, false, "Αγοραία Αξία"},
        {AssetKind::Inheritance, "edTotalAxia", big, false, "Συνολική Αξία"},
        {AssetKind::Inheritance, "edAntAxia", big, true, "Αντικειμενική Αξία"},
        {AssetKind::Inheritance, "edAgorAxia", big, true, "Αγοραία Αξία"},
        {AssetKind::Inheritance, "edTotalAxia", big, true, "Συνολική Αξία"},
        {AssetKind::Inheritance, "edTotalAxia", u"999999999,995"_s, false, "Συνολική Αξία"},
        {AssetKind::Inheritance, "edTotalAxia", u"999999999,99"_s, false, nullptr, 999999999.99},
        {AssetKind::Inheritance, "edAgorAxia", u"-1234567890,12"_s, true, nullptr, -1234567890.12},
        {AssetKind::Gift, "edDilAxia", big, false, nullptr, 1234567890.12},
        {AssetKind::Gift, "edAntAxia", big, true, nullptr, 1234567890.12},
    };
    qint32 inCode = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.text.toStdString()
                                        << (c.dropped ? " dropped" : " typed"));
        // Each case builds the dialog of its kind, held through the common base TfiAssetDet.
        std::unique_ptr<TfiAssetDet> d;
        if (c.kind == AssetKind::Gift)
            d = std::make_unique<TfiGonikesDet>();
        else
            d = std::make_unique<TfiKlironomiesDet>();
        d->StartInsert(++inCode);
        ASSERT_TRUE(test::ShowActive(d.get()));
        TEditReal* box = Value(*d, QString::fromUtf8(c.box));
        const qsizetype told = prompts.texts().size();
        // A dropped amount raises no prompt when it lands in the box, even when it is too big; it
        // is judged when «Καταχώριση» is clicked.
        if (c.dropped) {
            Memo(*d)->setFocus();
            QMimeData data;
            data.setText(c.text);
            EXPECT_TRUE(test::Drop(box, data));
            EXPECT_EQ(prompts.texts().size(), told) << "judged by the command";
        } else {
            box->setFocus();
            test::TypeText(box, c.text);
            QTest::keyClick(box, Qt::Key_Tab);
            const QStringList said = prompts.texts().mid(told);
            if (c.refused)
                EXPECT_EQ(said, QStringList{NotOnPageTwo(c.text, QString::fromUtf8(c.refused))});
            else
                EXPECT_EQ(said, QStringList());
        }
        test::Click(d.get(), u"btSave"_s);
        const std::vector<AssetRow> rows = Rows(c.kind, inCode);
        if (!c.refused) {
            EXPECT_EQ(prompts.texts().size(), told);
            ASSERT_EQ(rows.size(), 1u);
            double written = 0;
            // The written value is read from the field whose box is the case's box.
            for (const AssetValueField& f : AssetValueFields(c.kind))
                if (f.edit == QString::fromUtf8(c.box))
                    written = rows[0].*f.member;
            EXPECT_EQ(written, c.written);
            continue;
        }
        ASSERT_FALSE(prompts.texts().mid(told).isEmpty());
        // The refusal at the save repeats the message given when the box was left, and the
        // keyboard returns to the box.
        EXPECT_EQ(prompts.texts().last(), NotOnPageTwo(c.text, QString::fromUtf8(c.refused)));
        EXPECT_EQ(box->text(), c.text) << "kept for mending";
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(rows.size(), 0u);
        SilenceExitRules(d.get());
    }
}

// «Καταχώριση» judges again what the program put into the boxes: the sum of the sheets brought,
// a row's amount loaded.
TEST_F(AssetDetTest, AnAmountThatCameInWithoutTheKeyboardIsJudgedAtTheEntry) {
    items = {u"1.%1.ΔΙΑΜΕΡΙΣΜΑ"_s.arg(
                 AddFyaa(1, u"ΔΙΑΜΕΡΙΣΜΑ"_s, Owners(FyaaLayout::Persons, {u"600.000.000"}))),
             u"15.%1.ΑΠΟΘΗΚΗ"_s.arg(
                 AddKapa(15, u"ΑΠΟΘΗΚΗ"_s, Owners(KapaLayout::Persons, {u"600.000.000"})))};
    {
        TfiKlironomiesDet d;
        d.StartInsert(4);
        ASSERT_TRUE(test::ShowActive(&d));
        Tick(d, {0, 1});
        test::Click(&d, u"btSelectedFYAA"_s);
        EXPECT_EQ(Value(d, u"edAntAxia"_s)->text(), u"1.200.000.000,00"_s);
        // The transfer itself says nothing; the sum is refused only when the entry is saved.
        EXPECT_TRUE(prompts.texts().isEmpty());
        test::Click(&d, u"btSave"_s);
        EXPECT_EQ(prompts.texts(),
                  QStringList{NotOnPageTwo(u"1.200.000.000,00"_s, u"Αντικειμενική Αξία"_s)});
        EXPECT_EQ(QApplication::focusWidget(), Value(d, u"edAntAxia"_s));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Rows(AssetKind::Inheritance, 4).size(), 0u);
        SilenceExitRules(&d);
    }
    // The row is written straight to the table, past the boxes; StartChange loads its amount into
    // edAgorAxia.
    AssetRow stored;
    stored.InCode = 5;
    stored.AgorAxia = 1234567890.12;
    QString error;
    ASSERT_TRUE(InsertAsset(AssetKind::Inheritance, &stored, &error));
    TfiKlironomiesDet d;
    d.StartChange(stored);
    ASSERT_TRUE(test::ShowActive(&d));
    Memo(d)->setPlainText(u"ΑΓΡΟΣ"_s);
    const qsizetype told = prompts.texts().size();
    test::Click(&d, u"btSave"_s);
    EXPECT_EQ(prompts.texts().mid(told),
              QStringList{NotOnPageTwo(u"1.234.567.890,12"_s, u"Αγοραία Αξία"_s)});
    EXPECT_EQ(QApplication::focusWidget(), Value(d, u"edAgorAxia"_s));
    // The refused change leaves the stored row as it was, its Details still empty.
    EXPECT_EQ(Rows(AssetKind::Inheritance, 5)[0].Details, QString()) << "unchanged";
    SilenceExitRules(&d);
}

TEST_F(AssetDetTest, TheListIsSortedAsText) {
    // Shop (kind 2) is added before the warehouse (kind 15), yet "15." sorts before "2." as text.
    const QString shop = u"2.%1.ΚΑΤΑΣΤΗΜΑ"_s.arg(AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s));
    const QString store = u"15.%1.ΑΠΟΘΗΚΗ"_s.arg(AddKapa(15, u"ΑΠΟΘΗΚΗ"_s));
    TfiKlironomiesDet d;
    EXPECT_EQ(List(d)->Items(), (QStringList{store, shop}));
}

TEST_F(AssetDetTest, AnActWithoutSheetsShowsNoList) {
    TfiGonikesDet d;
    // With no sheets saved on the act, the list's group is hidden, while the category box still
    // has its 21 items.
    EXPECT_TRUE(test::Find<QGroupBox>(&d, u"gbLoadFromFYAA"_s)->isHidden());
    EXPECT_EQ(test::Find<QComboBox>(&d, u"cbKategory"_s)->count(), 21);
    EXPECT_EQ(d.objectName(), u"fiGonikesDet"_s);
}

} // namespace
