/*
 * Tests the main window's command for the list of tax declarations, each on a new act opened by
 * the fixture. Declarations are written straight into the act's tables through AddActRow, then the
 * command is triggered while prompts.OnDialog drives the list dialog by keys and returns its
 * result. The tests then check what the command says or which form it docks, with that form's code
 * box, tax grid and unmodified state. The last test instead inspects the kinds list's geometry and
 * pixels inside the dialog and rejects it.
 */
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "app/startup/AppFixture.h"
#include "common/ActRows.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "declarations/fma/FMA.h"
#include "declarations/fma/FMATax.h"
#include "declarations/klir/KLIR.h"
#include "platform/base/ObjectNames.h"

// The main window's "Ευρετήριο δηλώσεων φορολογίας": an act without declarations is told so,
// and the row chosen in the list is docked again, its tax computed.

using namespace Qt::StringLiterals;

namespace {

// Each test starts on its own freshly opened act, so the declarations it adds are the only ones
// listed.
class EntForListCommand : public test::MainWindowTest {
protected:
    EntForListCommand() { OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s); }
    // A transfer of the whole, one buyer and one seller, written by the record store.
    static qint32 AddTransfer(const QString& descr, const QString& value) {
        // Returns the code of the row written, which the tests compare with the docked form's code
        // box.
        return AddActRow(
            Files().tblFMA, Core().CurFma, descr,
            [&value](RecordImage& image) {
                image.Set(At(FmaLayout::Buyer(1), FmaParty::BigName), u"ΑΓΟΡΑΣΤΗΣ"_s);
                image.Set(At(FmaLayout::Buyer(1), FmaParty::PK), u"100"_s);
                image.Set(At(FmaLayout::Seller(1), FmaParty::BigName), u"ΠΩΛΗΤΗΣ"_s);
                image.Set(At(FmaLayout::Seller(1), FmaParty::PK), u"100"_s);
                // The amount is given as the form shows it, with dots for thousands and a comma
                // for decimals.
                image.Set(FmaLayout::FullAxia, value);
                image.Set(FmaLayout::Ypoboli, 1);
            },
            SaveFmaEntypo, u"InCode"_s);
    }
    // Null when nothing is docked or the docked sheet is not the transfer form.
    TfiFMA* Docked() const { return qobject_cast<TfiFMA*>(Core().DockedSheet.data()); }
};

TEST_F(EntForListCommand, AnActWithoutDeclarationsIsToldSo) {
    auto* command = FindByName<QAction>(window.get(), u"acLoadEntForologias"_s);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    Trigger("acLoadEntForologias");
    // With no declaration saved, the command only shows this message and opens no dialog.
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε αποθηκεύσει καμία δήλωση φορολογίας"_s});
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

TEST_F(EntForListCommand, TheChosenTransferIsDockedWithItsTaxComputed) {
    AddTransfer(u"ΠΡΩΤΗ"_s, u"50.000,00"_s);
    const qint32 second = AddTransfer(u"ΔΕΥΤΕΡΗ"_s, u"200.000,00"_s);
    // Computed from what Core().CurFma holds after the second write; it is cleared below so the
    // docked grid must come from the load, not from leftover state.
    const auto expected = FmaTax::ShowGrid(FmaTax::CalcTax(FmaTax::FromRecord(Core().CurFma)));
    const auto amounts = std::count_if(expected.begin(), expected.end(), [](const auto& row) {
        return std::any_of(row.begin(), row.end(), [](const QString& c) { return !c.isEmpty(); });
    });
    // Without at least one non-empty row, the cell comparisons below could pass on an empty grid.
    ASSERT_GT(amounts, 0) << "a transfer with a tax";
    Core().CurFma.Clear();
    prompts.OnDialog([](QDialog& d) {
        auto* grid = FindByName<QTableWidget>(&d, u"grListEntFor"_s);
        grid->setFocus();
        // Down from the grid's starting row, then Return, chooses the second transfer, whose code
        // is checked below.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
        return d.result();
    });
    Trigger("acLoadEntForologias");
    TfiFMA* form = Docked();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FindByName<TEditInt>(form, u"edFMACode"_s)->Value, second);
    auto* grid = FindByName<QTableWidget>(form, u"grFMA"_s);
    // Grid cells start at row 1 and column 1, while expected starts at index 0; hence the minus
    // one.
    for (int r = 1; r <= FmaTax::RowCount; ++r) {
        for (int c = 1; c <= FmaTax::ColumnCount; ++c)
            EXPECT_EQ(grid->item(r, c)->text(), expected[size_t(r - 1)][size_t(c - 1)]) << r << c;
    }
    // A declaration loaded from the list is docked unmodified, with the save panel hidden.
    EXPECT_FALSE(form->Modified());
    EXPECT_FALSE(Visible("pnSave"));
    Trigger("acClose");
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

// The kinds are chosen from the keyboard too: an inheritance docks its own form.
TEST_F(EntForListCommand, TheChosenInheritanceIsDockedInItsForm) {
    AddTransfer(u"ΜΕΤΑΒΙΒΑΣΗ"_s, u"50.000,00"_s);
    const qint32 code = AddActRow(Files().tblKlir, Core().CurKlir, u"ΚΛΗΡΟΝΟΜΙΑ"_s, {},
                                  SaveKlirEntypo, u"InCode"_s);
    prompts.OnDialog([](QDialog& d) {
        // End moves to the last kind in the list; Return in the grid then chooses the inheritance
        // row.
        QTest::keyClick(FindByName<QWidget>(&d, u"lbEntFor"_s), Qt::Key_End);
        QTest::keyClick(FindByName<QWidget>(&d, u"grListEntFor"_s), Qt::Key_Return);
        return d.result();
    });
    Trigger("acLoadEntForologias");
    auto* form = qobject_cast<Tfiklironomies*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FindByName<TEditInt>(form, u"edKlironomiaCode"_s)->Value, code);
    EXPECT_FALSE(form->Modified());
}

// Every kind shows whole: no row scrolls out of sight, and the focus frame drawn inside the
// chosen row stands clear of its text (it had covered the descenders of «Κληρονομιές»).
TEST_F(EntForListCommand, TheKindsBoxShowsEveryKindWhole) {
    AddTransfer(u"ΜΕΤΑΒΙΒΑΣΗ"_s, u"50.000,00"_s);
    bool shown = false;
    prompts.OnDialog([&shown](QDialog& d) {
        shown = true;
        EXPECT_TRUE(test::ShowActive(&d));
        auto* kinds = FindByName<QListWidget>(&d, u"lbEntFor"_s);
        EXPECT_EQ(kinds->count(), 3);
        // A scroll bar maximum of 0 means all three kinds fit without scrolling.
        EXPECT_EQ(kinds->verticalScrollBar()->maximum(), 0);
        const QRect room = kinds->viewport()->rect();
        const int frame = 2; // the focus frame's width, inside the row
        for (int row = 0; row < kinds->count(); ++row) {
            kinds->setCurrentRow(row);
            // Without focus no frame is drawn, so any pixel unlike the ground below is text.
            kinds->clearFocus(); // the text alone, no frame over it
            Settle();
            const QImage shot = kinds->viewport()->grab().toImage();
            const QRect r = kinds->visualItemRect(kinds->item(row));
            SCOPED_TRACE(kinds->item(row)->text().toStdString());
            EXPECT_TRUE(room.contains(r)) << "row " << r.y() << "+" << r.height();
            // The ground colour is sampled one pixel inside the row's right edge, at its middle.
            const QColor ground = shot.pixelColor(r.right() - 1, r.center().y());
            // Starting reversed means a row with no ink passes both checks: with top 0 and bottom
            // 19, top stays 19 and bottom 0.
            int top = r.bottom(), bottom = r.top();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left() + frame; x < r.right() - frame; ++x)
                    if (shot.pixelColor(x, y) != ground) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // Text must start at least the frame's 2 pixels inside the row: a row from y 20 needs
            // ink from 22.
            EXPECT_GE(top, r.top() + frame) << "ink from " << top << " in " << r.top();
            EXPECT_LE(bottom, r.bottom() - frame) << "ink to " << bottom << " in " << r.bottom();
        }
        // Rejecting closes the dialog without docking anything.
        return int(QDialog::Rejected);
    });
    Trigger("acLoadEntForologias");
    EXPECT_TRUE(shown);
}

} // namespace
