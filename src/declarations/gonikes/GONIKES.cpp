/*
 * Builds the gift declaration form on the shared declaration frame. A setup ties the form to the
 * current gift record, its office table and row writer, and its print, PDF and summary commands.
 * The constructor then builds the five tabs, hands the frame the field table and links the asset
 * grid to the declaration's code box. The tax is computed by first writing the boxes into the
 * record, then running the tax computation on that record and showing the result in the tax grid.
 * Printing fills the record's asset rows from the grid before the print or PDF call.
 */
#include "GONIKES.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTimer>

#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/KVEditsRules.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"
#include "declarations/assets/AssetCommands.h"
#include "declarations/assets/AssetLines.h"
#include "declarations/frame/DeclAssets.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclTabs.h"
#include "declarations/gonikes/GonikesLines.h"
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "declarations/gonikes/GonikesTax.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;
namespace L = GonikesLayout;

namespace {

SheetFrameSetup GonikesSetup(TfiGonikes* form) {
    SheetFrameSetup s = DeclFrame::Setup();
    s.caption = u"Δήλωση Φόρου Δωρεάς - Γονικής Παροχής ή Προίκας"_s;
    s.saveQuestion =
        u"Να γίνει αποθήκευση της δήλωσης Δωρεάς - Γονικής Παροχής στο αρχείο πριν την έξοδο ;"_s;
    // The setup reaches the record and table through lambdas, so it always works on the current
    // CurGonikes and tblGonikes rather than a copy.
    s.declaration = []() -> DeclarationRecord& { return Core().CurGonikes; };
    s.table.table = []() -> OfficeTable& { return Files().tblGonikes; };
    s.table.write = [](Table& t, qint32) { SaveGonikEntypo(t); };
    s.codeEdit = u"edGonikesCode"_s;
    s.doy = L::DOY;
    s.etos = TextField{0, 0}; // the declaration keeps no tax year
    s.firstTab = u"tbAgorastes"_s;
    s.firstCaption = u"Συμβαλλόμενοι"_s;
    s.doyCaption = u"Προς τη ΔΟΥ :"_s;
    s.headerGroup = QString::fromUtf16(kGeneralGroup);
    // The record keeps the rows of page 2's first sheet, as saved with it; the print fills
    // every sheet's own.
    s.print = [form](bool pdf) {
        form->FillAssetRows();
        if (pdf)
            GonikesPdfClick(Core().CurGonikes, form->AssetsCode());
        else
            GonikesPrintClick(Core().CurGonikes, form->AssetsCode());
    };
    s.summary = [] { GonikesNoteClick(Core().CurGonikes); };
    return s;
}

} // namespace

TfiGonikes::TfiGonikes(QWidget* parent) : DeclFrame(GonikesSetup(this), parent) {
    setObjectName(u"fiGonikes"_s);
    Tabs()->setObjectName(u"pgGonikes"_s);
    BuildFirstTab();
    // The first tab is built before this list. FinishTabs receives the other four tabs and the
    // field table only after every tab has been built.
    const DeclTab tabs[] = {
        {BuildNotaryTab(), "tbPerioysia", u"Συμβολαιογράφος - Αντίκλητος", "edSymbBigName"},
        {BuildAssetsTab(), "tbSales", u"Περιουσιακά στοιχεία", "edBari1_1"},
        {BuildEarlierTab(), "TabSheet1", u"Προγενέστερες δωρεές - Πληρεξούσιοι - Δικαιολογητικά",
         "edProg1_1"},
        {BuildTaxTab(), "TabSheet2", u"Υπολογισμός Φόρου", "edAxia"},
    };
    FinishTabs(tabs, GonikesLines::Fields());
    // A proxy's tax number is typed in 12 characters, though its field keeps 15.
    for (int p = 1; p <= L::PlirexRows; ++p)
        Box<QLineEdit>(this, u"edPlirex%1_1"_s.arg(p))->setMaxLength(12);
    // edGonikesCode is the setup's codeEdit box; the asset grid follows its value.
    assets_->FollowKey(Box<TEditInt>(this, u"edGonikesCode"_s));
    // The null pointer ends the list of notary box names.
    PrefillNotary({"edSymbBigName", "edSymbName", "edSymbAFM", "edSymbEdra", nullptr});
}

bool TfiGonikes::EditKeysOn(const QWidget* box) const {
    return DeclFrame::EditKeysOn(box) || qobject_cast<const QComboBox*>(box) ||
           qobject_cast<const QCheckBox*>(box);
}

void TfiGonikes::Register() {
    RegisterWorkForm(u"acDorees"_s, [](QWidget* parent) { return new TfiGonikes(parent); });
}

void TfiGonikes::CalcTax() {
    // Read back from the record, as the assessment and the act's recalculation read it.
    FormToRecord();
    // ShowTaxGrid writes into grDorea, which exists only once BuildTaxTab has run in the
    // constructor.
    const GonikesTax::Result r = GonikesTax::CalcTax(GonikesTax::FromRecord(Core().CurGonikes));
    ShowTaxGrid(grDorea, r);
}

void TfiGonikes::miDispAxiaClick() {
    // The tax tab is found by its object name TabSheet2, not by its position, so reordering the
    // tabs keeps this working.
    Tabs()->setCurrentIndex(Tabs()->indexOf(Box(this, u"TabSheet2"_s)));
}

void TfiGonikes::ClearParty(int n) {
    // Boxes that are integer edits (D21, the code, bound as a whole number in the field table) are
    // set to 0; the others are cleared as line edits. For example, ClearParty(2) empties edDor2D1
    // to edDor2D20 and zeroes edDor2D21.
    for (int k = 1; k <= GonikesLines::PartyBoxes; ++k) {
        const QString name = u"edDor%1D%2"_s.arg(n).arg(k);
        if (auto* code = qobject_cast<TEditInt*>(Box(this, name)))
            code->SetValue(0);
        else
            Box<QLineEdit>(this, name)->clear();
    }
}

qint32 TfiGonikes::AssetsCode() const {
    return assets_->Code();
}

void TfiGonikes::FillAssetRows() {
    // Runs the grid's current rows through the gift asset line layout and writes the rows of sheet
    // 1 into the record's image, for the not-chosen print mode.
    const AssetLines lines(GiftAssetLines(), assets_->Rows());
    FillGonikesAssetRows(Core().CurGonikes.image, lines.SheetRows(AssetPrintMode::NotChosen, 1));
}

TfiGonikes* ReopenGonikesDeclaration(const Table& table) {
    // The cast gives null when the reopen returns no form.
    return qobject_cast<TfiGonikes*>(ReopenDeclaration(u"acDorees"_s, LoadGonikEntypo, table,
                                                       u"edGonikesCode"_s, Core().CurGonikes));
}
