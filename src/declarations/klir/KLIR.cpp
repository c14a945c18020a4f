/*
 * Builds the inheritance declaration's window on the shared declaration frame. KlirSetup hands the
 * frame its captions, record, table, save, print and note callbacks. The constructor then builds
 * the tabs, binds their boxes through the KlirLines field table and adds the Unbound part that
 * blanks fields without a box on save. The tax grid is computed from the record, not from the
 * boxes: CalcTax writes the form into CurKlir first and reads it back through KlirTax::FromRecord.
 * The assessment grid of KlirPrint.cpp computes the same way. AssetsCode passes the key of the
 * assets the grid shows to print and preview.
 */
#include "KLIR.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabWidget>

#include "core/common/Common.h"
#include "core/office/Files.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForms.h"
#include "declarations/frame/DeclAssets.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclTabs.h"
#include "declarations/klir/KlirLines.h"
#include "declarations/klir/KlirPrintFlow.h"
#include "declarations/klir/KlirTax.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;
namespace L = KlirLayout;

namespace {

// Runs while the form is still being built, since the constructor passes this into its base's
// initialiser. The pointer may only be stored in the lambdas here and must not be called through
// before construction ends.
SheetFrameSetup KlirSetup(Tfiklironomies* form) {
    SheetFrameSetup s = DeclFrame::Setup();
    s.caption = u"Δήλωση Φόρου Κληρονομιάς"_s;
    s.saveQuestion = u"Να γίνει αποθήκευση της δήλωσης Κληρονομιάς στο αρχείο πριν την έξοδο ;"_s;
    // Both are handed over as lambdas returning references, so each call reaches the current
    // CurKlir and tblKlir.
    s.declaration = []() -> DeclarationRecord& { return Core().CurKlir; };
    s.table.table = []() -> OfficeTable& { return Files().tblKlir; };
    // The second argument is not used; SaveKlirEntypo is given only the table.
    s.table.write = [](Table& t, qint32) { SaveKlirEntypo(t); };
    s.codeEdit = u"edKlironomiaCode"_s;
    s.doy = L::DOY;
    s.doyLength = 30;         // the tax-office list's names; the field keeps 20
    s.etos = TextField{0, 0}; // the declaration keeps no tax year
    s.firstTab = u"tbKlironomoymenos"_s;
    s.firstCaption = u"Κληρονομούμενος"_s;
    s.doyCaption = u"Προς τη ΔΟΥ  :"_s;
    s.headerGroup = QString::fromUtf16(kGeneralGroup);
    s.listsChoose = true; // its keys leave the combo boxes to themselves
    // pdf true goes to KlirPdfClick, false to KlirPrintClick. Both get the current record and the
    // asset key the grid shows.
    s.print = [form](bool pdf) {
        if (pdf)
            KlirPdfClick(Core().CurKlir, form->AssetsCode());
        else
            KlirPrintClick(Core().CurKlir, form->AssetsCode());
    };
    // The note is for the heir chosen on rgKlirNum: 1 to 5 through ChosenHeir.
    s.summary = [form] { KlirNoteClick(Core().CurKlir, form->ChosenHeir()); };
    return s;
}

} // namespace

Tfiklironomies::Tfiklironomies(QWidget* parent)
    : DeclFrame(KlirSetup(this), parent), unbound_(std::make_unique<KlirLines::Unbound>()) {
    setObjectName(u"fiklironomies"_s);
    Tabs()->setObjectName(u"pgKlir"_s);
    BuildFirstTab();
    const DeclTab tabs[] = {
        {BuildHeirsTab(), "tbklironomoi", u"Κληρονόμοι", "edKlir1_2"},
        {BuildAssetsTab(), "TabSheet1", u"Ενεργητικό - Παθητικό", "edPath1_1"},
        {BuildEarlierTab(), "TabSheet2", u"Προγενέστερες Δωρεές κλπ", "edPlirex1_1"},
        {BuildTaxTab(), "TabSheet3", u"Υπολογισμός Φόρου", "edAxia"},
    };
    // Fields binds every box name to its record field and kind, so the frame can move the boxes to
    // and from the record.
    FinishTabs(tabs, KlirLines::Fields());
    AddPart(unbound_.get());
    assets_->FollowKey(Box<TEditInt>(this, u"edKlironomiaCode"_s));
    connect(Tabs(), &QTabWidget::currentChanged, this, &Tfiklironomies::TabChanged);
    // Four actions, miPreview1 to miPreview4, one per printed page. Each lambda captures its page
    // by value, so action 3 previews page 3.
    for (int page = 1; page <= 4; ++page) {
        auto* preview = new QAction(u"Προεπισκόπηση%1"_s.arg(page), this);
        preview->setObjectName(u"miPreview%1"_s.arg(page));
        connect(preview, &QAction::triggered, this, [this, page] { miPreviewClick(page); });
        addAction(preview);
    }
}

Tfiklironomies::~Tfiklironomies() = default;

void Tfiklironomies::Register() {
    RegisterWorkForm(u"acKlir"_s, [](QWidget* parent) { return new Tfiklironomies(parent); });
}

qint32 Tfiklironomies::AssetsCode() const {
    return assets_->Code();
}

void Tfiklironomies::CalcTax() {
    // Read back from the record, as the assessment and the act's recalculation read it.
    FormToRecord();
    // The amounts are shown in grDorea.
    ShowTaxGrid(grDorea, KlirTax::CalcTax(KlirTax::FromRecord(Core().CurKlir)));
}

void Tfiklironomies::miDispAxiaClick() {
    Tabs()->setCurrentIndex(Tabs()->indexOf(Box(this, u"TabSheet3"_s)));
}

// The group's item index counts from 0, so the first item gives heir 1.
int Tfiklironomies::ChosenHeir() const {
    return Box<RadioGroup>(this, u"rgKlirNum"_s)->ItemIndex() + 1;
}

void Tfiklironomies::miPreviewClick(int page) {
    // The preview waits for the form to finish and only runs when RecordForPrint succeeds.
    OnFinishedForm([this, page] {
        if (RecordForPrint())
            KlirPreview(Core().CurKlir, AssetsCode(), page);
    });
}

void Tfiklironomies::UpdateHeirCaptions() {
    for (int n = 1; n <= L::HeirCount; ++n) {
        const QString name = Box<QLineEdit>(this, KlirLines::HeirBox(n, 3))->text();
        // Tab n - 1 belongs to heir n, and box 3 is read as the caption. Heir 2 with an empty box
        // 3 gets Ordinal(2, "Κληρονόμος").
        pgKlironomoi->setTabText(n - 1, name.isEmpty() ? Ordinal(n, u"Κληρονόμος"_s) : name);
    }
}

void Tfiklironomies::ClearDeceased() {
    // Text boxes D1 to D19, skipping the date of death (box 7). D20 is an integer box, so it is
    // zeroed apart from the others.
    for (int k = 1; k < KlirLines::DeceasedBoxes; ++k) {
        if (k != KlirLines::DeathDateBox)
            Box<QLineEdit>(this, KlirLines::DeceasedBox(k))->clear();
    }
    Box<TEditInt>(this, KlirLines::DeceasedBox(KlirLines::DeceasedBoxes))->SetValue(0);
}

void Tfiklironomies::ClearHeir(int n) {
    // Boxes 2 to 16 are texts. Capacity box 17 is not touched, so the chosen capacity stays.
    for (int k = KlirLines::HeirFirstBox; k <= KlirLines::HeirLastText; ++k)
        Box<QLineEdit>(this, KlirLines::HeirBox(n, k))->clear();
    // Without its code a save and reopen would bring the heir back from the register.
    Box<TEditInt>(this, KlirLines::HeirBox(n, KlirLines::HeirCodeBox))->SetValue(0);
    // With box 3 cleared, the heir's tab falls back to its ordinal caption.
    UpdateHeirCaptions();
}

void Tfiklironomies::ShowAssetTotal() {
    double total = 0;
    // Sums the TotalAxia of each row the grid holds; with no rows the total is 0.
    for (const AssetRow& row : assets_->Rows())
        total += row.TotalAxia;
    ShowTotal(Box<TEditReal>(this, u"edEnergSynolo"_s), total);
}

void Tfiklironomies::SumLiabilities() {
    double total = 0;
    // Column 4 of each shown liability row holds its value.
    for (int r = 1; r <= L::PathRowsShown; ++r)
        total += Box<TEditReal>(this, u"edPath%1_4"_s.arg(r))->Value;
    ShowTotal(Box<TEditReal>(this, u"edPathSynolo"_s), total);
}

void Tfiklironomies::TabChanged(int index) {
    // The heirs open on the heir shown, at the tax number.
    if (Tabs()->widget(index) == Box(this, u"tbklironomoi"_s))
        Box(this, KlirLines::HeirBox(pgKlironomoi->currentIndex() + 1, 2))->setFocus();
}

Tfiklironomies* ReopenKlirDeclaration(const Table& table) {
    // qobject_cast gives null when ReopenDeclaration returns null or a widget of another class.
    return qobject_cast<Tfiklironomies*>(ReopenDeclaration(u"acKlir"_s, LoadKlirEntypo, table,
                                                           u"edKlironomiaCode"_s, Core().CurKlir));
}
