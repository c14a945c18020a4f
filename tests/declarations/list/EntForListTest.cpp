/*
 * Drives the declarations list window over an act's saved declarations, using fixture helpers that
 * add transfers, gifts, inheritances, gift assets and register parties before the window is built.
 * Each test then reads the window by widget object names: the kinds list, the grid, the title and
 * party panels, and the delete, PDF and value buttons. A choice shows up as result 1 with SelKind
 * and SelCode naming the row; every other action must leave result 0 and the window open. Prompts
 * are answered ahead through the fixture's prompts. host and shell record whether a form was
 * docked and which file was opened.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "common/PdfTools.h"
#include "core/acts/ActFixture.h"
#include "core/office/TableDefs.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KlirLayout.h"
#include "core/widgets/KVEdits.h"
#include "declarations/assets/AssetTable.h"
#include "declarations/assets/GiftAssets.h"
#include "declarations/fma/FMA.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/list/EntForList.h"
#include "valuesheets/list/HostStub.h"

// The declarations list as a window over an act's saved declarations: the kind it opens on,
// choosing a row by keyboard and mouse, delete, and the PDF of a row.

namespace {

// Each test starts with only the transfer and gift forms registered. The destructor empties the
// registry again, so no test leaves forms behind for the next one.
class EntForList : public ActFixture {
protected:
    EntForList() {
        ClearWorkFormRegistry();
        TfiFMA::Register();
        TfiGonikes::Register();
    }
    ~EntForList() override { ClearWorkFormRegistry(); }

    // A gift whose donee (code not in the register) is named surname.
    qint32 AddGift(const QString& descr, const QString& surname) {
        // Party 2 is the donee in a gift. Code 40 is not added to the register by any test here,
        // so the panel shows the saved surname.
        return AddGonik(descr, [&](RecordImage& image) {
            image.Set(At(GonikesLayout::Party(2), GonikesParty::Code), 40);
            image.Set(At(GonikesLayout::Party(2), GonikesParty::BigName), surname);
        });
    }
    static int AssetCount(qint32 inCode) {
        std::vector<AssetRow> rows;
        QString error;
        EXPECT_TRUE(ReadAssets(AssetKind::Gift, inCode, &rows, &error)) << error.toStdString();
        return int(rows.size());
    }
    static QTableWidget* Grid(QWidget* list) {
        return test::Find<QTableWidget>(list, u"grListEntFor"_s);
    }
    static QString Label(QWidget* list, const QString& name) {
        return test::Find<QLabel>(list, name)->text();
    }
    static QStringList Descrs(QWidget* list) {
        QStringList texts;
        for (int r = 0; r < Grid(list)->rowCount(); ++r)
            texts << Grid(list)->item(r, 0)->text();
        return texts;
    }

    // A party of the parties register.
    static void AddParty(qint32 code, const QString& bigName, const QString& name,
                         const QString& fName, const QString& afm) {
        // Writes one active row to the parties table under code. ASSERT_TRUE in this void helper
        // returns early, so a failed open, insert or post skips the remaining fields.
        OfficeTable t(CustsDef(), Files().tblCust.TableName());
        ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Code"_s).SetInteger(code);
        t.FieldByName(u"IsActive"_s).SetInteger(1);
        t.FieldByName(u"CustType"_s).SetInteger(1);
        t.FieldByName(u"BigName"_s).SetString(bigName);
        t.FieldByName(u"Name"_s).SetString(name);
        t.FieldByName(u"FName"_s).SetString(fName);
        t.FieldByName(u"AFM"_s).SetString(afm);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }
    // The titles and the four values of the panels shown.
    static QStringList Panels(QWidget* list) {
        // Walks panels 1 to 5 and skips hidden ones. Each shown panel becomes its title and four
        // values joined by '|', so an empty value appears as adjacent bars, as in the second buyer
        // below.
        QStringList shown;
        for (int n = 1; n <= 5; ++n) {
            if (test::Find<QWidget>(list, u"pnYpox%1"_s.arg(n))->isHidden())
                continue;
            QStringList panel{Label(list, u"lbYpoxreos%1"_s.arg(n))};
            for (const char* f : {"AFM", "BigName", "Name", "FName"})
                panel << Label(list, u"lbPn%1%2"_s.arg(n).arg(QLatin1String(f)));
            shown << panel.join(u'|');
        }
        return shown;
    }

    // The fixture's host and shell stand in for the main window and the system shell: host.form
    // and host.notice show what the list did to the main window, and shell.opened holds the URLs
    // it opened.
    HostStub host;
    test::RecordingShell shell;
};

// Only an inheritance exists at first, so the list opens on the third kind. The block destroys
// that list before more rows are added, and each later list is a temporary built after its row.
TEST_F(EntForList, OpensOnTheFirstKindThatHasRows) {
    AddKlir(u"ΚΛΗΡΟΝΟΜΙΑ"_s, [](RecordImage& image) {
        image.Set(KlirDeceased::Code, 50);
        image.Set(KlirDeceased::BigName, u"ΘΑΝΩΝ"_s);
        image.Set(KlirLayout::EnergSynolo, 250000.0);
    });
    {
        TfiEntForList list;
        auto* kinds = test::Find<QListWidget>(&list, u"lbEntFor"_s);
        ASSERT_EQ(kinds->count(), 3);
        EXPECT_EQ(kinds->item(0)->text(), u"Μεταβιβάσεις"_s);
        EXPECT_EQ(kinds->item(1)->text(), u"Δωρεές - Γονικές παροχές"_s);
        EXPECT_EQ(kinds->item(2)->text(), u"Κληρονομιές"_s);
        EXPECT_EQ(list.ShownKind(), 2);
        EXPECT_EQ(Descrs(&list), QStringList{u"ΚΛΗΡΟΝΟΜΙΑ"_s});
        EXPECT_EQ(Label(&list, u"pnTitle"_s), u"Δήλωση Φόρου Κληρονομιάς"_s);
        EXPECT_EQ(Label(&list, u"lbYpoxreos1"_s), u"Κληρονομούμενος"_s);
        EXPECT_EQ(Label(&list, u"lbPn1BigName"_s), u"ΘΑΝΩΝ"_s);
        EXPECT_EQ(Label(&list, u"lbTAxia"_s), u"250.000,00"_s);
        EXPECT_FALSE(test::Find<QWidget>(&list, u"pnAxia"_s)->isHidden());
        // No heirs are saved, so only panel 1 (the deceased) is visible.
        EXPECT_TRUE(test::Find<QWidget>(&list, u"pnYpox2"_s)->isHidden());
        test::Click(&list, u"imAxia"_s); // does nothing
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(list.result(), 0);
    }
    // Adding a gift moves the opening kind to index 1, and adding a transfer moves it to 0: the
    // first kind in list order that has rows wins.
    AddGift(u"ΔΩΡΕΑ"_s, u"ΔΩΡΕΟΔΟΧΟΣ"_s);
    EXPECT_EQ(TfiEntForList().ShownKind(), 1);
    AddFma(u"ΜΕΤΑΒΙΒΑΣΗ"_s);
    EXPECT_EQ(TfiEntForList().ShownKind(), 0);
}

// A clerk picks the kind, moves and opens from the keyboard; a double click opens the row under
// it; on a kind without rows neither does anything.
TEST_F(EntForList, EnterOrADoubleClickChoosesTheRowAnEmptyGridNothing) {
    AddFma(u"ΠΡΩΤΗ"_s);
    const qint32 second = AddFma(u"ΔΕΥΤΕΡΗ"_s);
    const qint32 gift = AddGift(u"ΔΩΡΕΑ"_s, u"ΔΩΡΕΟΔΟΧΟΣ"_s);
    TfiEntForList list;
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    auto* kinds = test::Find<QListWidget>(&list, u"lbEntFor"_s);
    QTableWidget* grid = Grid(&list);
    // When the window is shown, keyboard focus starts on the grid rather than on the kinds list.
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // Inheritances have no rows here, so Return, a click and a double click all land on an empty
    // grid. None may choose or close, and the title panel stays empty.
    kinds->setCurrentRow(2); // inheritances: none
    EXPECT_EQ(grid->rowCount(), 0);
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(list.result(), 0);
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(Label(&list, u"pnTitle"_s).isEmpty());

    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Up);
    EXPECT_EQ(list.ShownKind(), 1);
    EXPECT_EQ(Label(&list, u"lbYpoxreos1"_s), u"Δωρεοδόχος"_s);
    QTest::keyClick(kinds, Qt::Key_Up);
    EXPECT_EQ(Descrs(&list), (QStringList{u"ΠΡΩΤΗ"_s, u"ΔΕΥΤΕΡΗ"_s}));
    grid->setFocus();
    // Down moves from the first transfer to the second, and Return chooses it. SelCode must be the
    // key AddFma returned for that second row.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(list.result(), 1);
    EXPECT_EQ(list.SelKind, DeclKind::Fma);
    EXPECT_EQ(list.SelCode, second);

    TfiEntForList again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    test::Find<QListWidget>(&again, u"lbEntFor"_s)->setCurrentRow(1);
    QTableWidget* gifts = Grid(&again);
    // The centre of the first gift's cell, so both presses land on a row rather than on empty grid
    // space.
    const QPoint at = gifts->visualItemRect(gifts->item(0, 0)).center();
    // A double click as the user gives it: a click, then the second press.
    QTest::mouseClick(gifts->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(gifts->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(again.result(), 1);
    EXPECT_EQ(again.SelKind, DeclKind::Gonikes);
    EXPECT_EQ(again.SelCode, gift);
}

// The panel shows a party as the register holds it now, one whose code the register lacks as it
// was saved. It reads through tables it keeps open, and leaves nothing pending: while the list is
// open a transfer is saved through its window and another is added, and back on the row the panel
// shows what was saved.
TEST_F(EntForList, ThePanelShowsTheRegistersPartiesAndTheListBlocksNoSave) {
    AddParty(11, u"ΜΗΤΡΩΟΥ"_s, u"ΕΛΕΝΗ"_s, u"ΓΕΩΡΓΙΟΣ"_s, u"011111111"_s);
    AddParty(12, u"ΠΩΛΗΤΟΥ"_s, u"ΝΙΚΟΣ"_s, u"ΠΕΤΡΟΣ"_s, u"022222222"_s);
    // Writes code, surname and a saved Name but no AFM or FName, so any AFM or FName shown must
    // come from the register.
    const auto party = [](RecordImage& image, int start, qint32 code, const QString& bigName) {
        image.Set(At(start, FmaParty::Code), code);
        image.Set(At(start, FmaParty::BigName), bigName);
        image.Set(At(start, FmaParty::Name), u"ΑΠΟΘΗΚΕΥΜΕΝΟ"_s);
    };
    const qint32 first = AddFma(u"ΠΡΩΤΗ"_s, [&](RecordImage& image) {
        party(image, FmaLayout::Buyer(1), 11, u"ΠΑΛΙΟ"_s);
        party(image, FmaLayout::Buyer(2), 40, u"ΕΚΤΟΣ ΜΗΤΡΩΟΥ"_s);
    });
    AddFma(u"ΔΕΥΤΕΡΗ"_s);
    TfiEntForList list;
    QTableWidget* grid = Grid(&list);
    // Buyer 1 (code 11) shows the register's current values instead of the saved surname. Buyer 2
    // (code 40, not in the register) shows what was saved, with AFM and FName empty.
    const QStringList buyers{u"1ος Αγοραστής|011111111|ΜΗΤΡΩΟΥ|ΕΛΕΝΗ|ΓΕΩΡΓΙΟΣ"_s,
                             u"2ος Αγοραστής||ΕΚΤΟΣ ΜΗΤΡΩΟΥ|ΑΠΟΘΗΚΕΥΜΕΝΟ|"_s};
    EXPECT_EQ(Panels(&list), buyers);

    OfficeTable& t = Files().tblFMA;
    ASSERT_TRUE(t.Open());
    // The row is found through the table, which is closed again once the form is reopened from it.
    ASSERT_TRUE(t.FindKey({first}));
    TfiFMA* form = ReopenFmaDeclaration(t);
    t.Close();
    ASSERT_TRUE(form);
    // Seller 1 gets register code 12 and a typed surname. Once saved, the panel later shows the
    // register's surname for code 12, not the typed one.
    test::Find<TEditInt>(form, u"edPCode1"_s)->SetValue(12);
    test::Find<QLineEdit>(form, u"edPBigName1"_s)->setText(u"ΠΑΛΙΟΣ ΠΩΛΗΤΗΣ"_s);
    test::Find<QAction>(form, u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified()) << "saved";
    EXPECT_EQ(test::Find<TEditInt>(form, u"edFMACode"_s)->Value, first) << "into its own row";
    // A further transfer gets a larger key, and no prompt appears, so the open list held nothing
    // that blocked the save or the insert.
    EXPECT_GT(AddFma(u"ΤΡΙΤΗ"_s), first);
    EXPECT_TRUE(prompts.asked().empty());

    grid->selectRow(1);
    // The second transfer has no parties, so every panel hides. Selecting row 0 again makes the
    // panel reread that row and show the newly saved seller.
    EXPECT_EQ(Panels(&list), QStringList{});
    grid->selectRow(0);
    EXPECT_EQ(Panels(&list), buyers + QStringList{u"1ος Πωλητής|022222222|ΠΩΛΗΤΟΥ|ΝΙΚΟΣ|ΠΕΤΡΟΣ"_s});
}

TEST_F(EntForList, DeleteAsksAndRemovesOnlyThatRowLeavingItsAssets) {
    const qint32 first = AddGift(u"ΠΡΩΤΗ"_s, u"Α"_s);
    const qint32 second = AddGift(u"ΔΕΥΤΕΡΗ"_s, u"Β"_s);
    const qint32 third = AddGift(u"ΤΡΙΤΗ"_s, u"Γ"_s);
    AddGiftAsset(second, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    TfiEntForList list;
    QTableWidget* grid = Grid(&list);
    grid->selectRow(1);

    // The No is queued before Delete. The declaration is asked about once, with No as the default
    // button, and both the table and the grid keep all three rows.
    prompts.Answer(PromptResult::No);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, u"Να γίνει η διαγραφή της δήλωσης;"_s);
    EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::YesNoDefaultNo);
    EXPECT_EQ(Rows(Files().tblGonikes).size(), 3u);
    EXPECT_EQ(Descrs(&list).size(), 3);

    // The Yes goes through the delete button instead of the key. Only the second gift's row is
    // removed, and the grid's current row moves to the row that followed it.
    prompts.Answer(PromptResult::Yes);
    test::Click(&list, u"imDelete"_s);
    std::vector<qint32> left;
    for (const Row& r : Rows(Files().tblGonikes))
        left.push_back(r.key);
    EXPECT_EQ(left, (std::vector<qint32>{first, third}));
    EXPECT_EQ(AssetCount(second), 1) << "its asset rows stay";
    EXPECT_EQ(Descrs(&list), (QStringList{u"ΠΡΩΤΗ"_s, u"ΤΡΙΤΗ"_s}));
    EXPECT_EQ(grid->currentRow(), 1) << "on the neighbour";
    EXPECT_EQ(Label(&list, u"lbPn1BigName"_s), u"Γ"_s) << "the panel follows";
    EXPECT_EQ(list.result(), 0) << "the list stays";
}

// Two gifts, each with its own asset. The PDF must carry only the selected row's asset and must
// not go through the main window.
TEST_F(EntForList, PdfOfAGiftRowWritesItsOwnDeclarationOffScreen) {
    const qint32 first = AddGift(u"ΠΡΩΤΗ"_s, u"Α"_s);
    const qint32 second = AddGift(u"ΔΕΥΤΕΡΗ"_s, u"Β"_s);
    AddGiftAsset(first, u"ΑΓΡΟΤΕΜΑΧΙΟ ΒΡΥΣΗ"_s);
    AddGiftAsset(second, u"ΔΙΑΜΕΡΙΣΜΑ ΑΝΘΕΩΝ 12"_s);
    TfiEntForList list;
    // Row 1 is the second gift, whose asset "ΔΙΑΜΕΡΙΣΜΑ ΑΝΘΕΩΝ 12" the text check below expects.
    Grid(&list)->selectRow(1);
    Core().CurGonikes.Clear(); // the export loads the row by its key
    test::Click(&list, u"imPDF"_s);
    EXPECT_FALSE(host.form) << "nothing docked";
    ASSERT_EQ(shell.opened.size(), 1);
    const QString path = shell.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith(u"/PRINTS/Dorees-Gonikes.Pdf"_s)) << path.toStdString();
    EXPECT_EQ(test::PdfPageCount(path), 4);
    const QString text = test::PdfPageTexts(path).join(u'\n');
    EXPECT_TRUE(text.contains(u"ΔΙΑΜΕΡΙΣΜΑ ΑΝΘΕΩΝ 12"_s)) << "its own assets";
    EXPECT_FALSE(text.contains(u"ΑΓΡΟΤΕΜΑΧΙΟ"_s));
    EXPECT_TRUE(host.notice) << "the main window's save notice untouched";
    EXPECT_EQ(list.result(), 0) << "the list stays";
}

} // namespace
