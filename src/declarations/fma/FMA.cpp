/*
 * Builds the transfer-tax declaration form on DeclFrame and computes its tax. FmaSetup ties the
 * frame to the shared CurFma record, the tblFMA table, and its save, print and summary routines.
 * The constructor adds the tabs and keeps each exemption's details enabled only while its check
 * box is ticked. It also refreshes the party captions when edAgBigName5 or edPBigName5 is left,
 * and fills the list of saved sheets. CalcTax copies the form into CurFma first, computes from
 * that record, writes the shares back into it and fills grFMA. Checked saved sheets become
 * sentences appended to mmDetails through AppendDescription.
 */
#include "FMA.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <span>

#include "core/common/Common.h"
#include "core/office/Files.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"
#include "declarations/descriptions/PropertyDescription.h"
#include "declarations/descriptions/SavedSheetItems.h"
#include "declarations/descriptions/SheetCheckList.h"
#include "declarations/fma/FMALines.h"
#include "declarations/fma/FMAPrint.h"
#include "declarations/fma/FMATax.h"
#include "declarations/frame/DeclBoxes.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;
namespace L = FmaLayout;

namespace {

SheetFrameSetup FmaSetup() {
    SheetFrameSetup s = DeclFrame::Setup();
    s.caption = u"Δήλωση Φόρου Μεταβίβασης Ακινήτου"_s;
    s.saveQuestion = u"Να γίνει αποθήκευση της δήλωσης Φ.Μ.Α. στο αρχείο πριν την έξοδο ;"_s;
    s.declaration = []() -> DeclarationRecord& { return Core().CurFma; };
    s.table.table = []() -> OfficeTable& { return Files().tblFMA; };
    s.table.write = [](Table& t, qint32) { SaveFmaEntypo(t); };
    s.codeEdit = u"edFMACode"_s;
    s.doy = L::DOY;
    s.etos = L::Etos;
    s.doyCaption = u"Αρμόδια ΔΟΥ (ακινήτου) :"_s;
    s.printout = [] { return Printout(FmaPages(), Core().CurFma); };
    s.a3 = true;
    s.summary = [] { PrintFmaAssessment(Core().CurFma); };
    return s;
}

// The details of the first-residence and the agricultural exemption.
constexpr const char* kFirstBoxes[] = {"edTekna"};
constexpr const char* kAgrotBoxes[] = {"edStremata", "edStremataAxia", "edPrevStremata",
                                       "edPrevStremataAxia"};

} // namespace

TfiFMA::TfiFMA(QWidget* parent) : DeclFrame(FmaSetup(), parent) {
    setObjectName(u"fiFMA"_s);
    Tabs()->setObjectName(u"pgFMA"_s);
    BuildFirstTab();
    AddPartyTab(FmaLines::kBuyers, u"tbAgorastes"_s, u"Αγοραστές"_s);
    AddPartyTab(FmaLines::kSellers, u"tbSales"_s, u"Πωλητές"_s);
    tbDetails = BuildDetailsTab();
    const DeclTab tabs[] = {
        {tbDetails, "tbDetails", u"Αξία Ακινήτου - Απαλλαγές", "edEpikDiarkeia"},
        {BuildPerigrafiTab(), "tbPerigrafi", u"Περιγραφή Ακινήτου", "mmDetails"},
        {BuildForosTab(), "tbForos", u"Υπολογισμός Φόρου", "grFMA"},
    };
    FinishTabs(tabs, FmaLines::kFields);
    // An exemption's details take typing only while it is asked; unasked, they stay empty.
    const auto follow = [this](const char* check, std::span<const char* const> names) {
        auto* box = Box<QCheckBox>(this, QLatin1String(check));
        for (const char* name : names) {
            QWidget* detail = Box(this, QLatin1String(name));
            detail->setEnabled(box->isChecked());
            connect(box, &QCheckBox::toggled, detail, &QWidget::setEnabled);
        }
    };
    follow("cbApalFirst", kFirstBoxes);
    follow("cbApalAgrot", kAgrotBoxes);
    for (const char* name : {"edAgBigName5", "edPBigName5"}) {
        // A box that is not found is skipped rather than connected.
        if (auto* box = Box<KVEditBase>(this, QLatin1String(name)))
            connect(box, &KVEditBase::Exited, this, &TfiFMA::UpdatePartyCaptions);
    }
    PrefillNotary({"edStoixeia1BigName", "edStoixeia1Name", "edStoixeia1AFM", "edStoixeia1Address",
                   "edStoixeia1Phone"});
    FillSheetList();
    UpdatePartyCaptions();
}

bool TfiFMA::EditKeysOn(const QWidget* box) const {
    // The grid always takes the edit keys; any other box takes them only when the frame allows it
    // and the box lies on the details tab.
    return box == grFMA || (DeclFrame::EditKeysOn(box) && tbDetails->isAncestorOf(box));
}

void TfiFMA::Register() {
    RegisterWorkForm(u"acFMA"_s, [](QWidget* parent) { return new TfiFMA(parent); });
}

void TfiFMA::CalcTax() {
    // This must come first: FromRecord reads CurFma, which holds the typed values only after
    // FormToRecord.
    FormToRecord();
    FmaTax::Input in = FmaTax::FromRecord(Core().CurFma);
    // The record keeps the children as a number: a text that is no number has no place there.
    if (in.apalFirst)
        in.tekna = Box<QLineEdit>(this, u"edTekna"_s)->text();
    const FmaTax::Result r = FmaTax::CalcTax(in);
    FmaTax::WriteShares(Core().CurFma.image, r.shares);
    // One warning is shown per share above one, so two such shares show it twice.
    for (const bool above : r.shares.aboveOne) {
        if (above)
            ShowMessage(FmaTax::kShareAboveOne, PromptKind::Warning);
    }
    const auto cells = FmaTax::ShowGrid(r);
    // Grid rows and columns from 1 take the results, so cells[0][0] lands in item(1, 1); row 0
    // holds the party captions.
    for (int row = 1; row <= FmaTax::RowCount; ++row) {
        for (int column = 1; column <= FmaTax::ColumnCount; ++column)
            grFMA->item(row, column)->setText(cells[size_t(row - 1)][size_t(column - 1)]);
    }
    lbErrorMessage1->setText(r.notice1);
    lbErrorMessage1->setVisible(!r.notice1.isEmpty());
    lbErrormessage2->setText(r.notice2);
    lbErrormessage2->setVisible(!r.notice2.isEmpty());
}

void TfiFMA::UpdatePartyCaptions() {
    DeclFrame::UpdatePartyCaptions();
    for (int i = 1; i <= FmaTax::PartyCount; ++i) {
        const QString bigName = Box<QLineEdit>(this, u"edAgBigName%1"_s.arg(i))->text();
        const QString name = Box<QLineEdit>(this, u"edAgName%1"_s.arg(i))->text();
        // Party i's caption goes to column i + 1 as the surname, a blank, the first two letters of
        // the name and a dot: "ABC" and "Def" give "ABC De.". An empty surname clears the caption.
        grFMA->item(0, i + 1)->setText(bigName.isEmpty() ? QString()
                                                         : bigName + u' ' + name.left(2) + u'.');
        // A check box whose party has no surname shows the party's ordinal instead.
        Box<QCheckBox>(this, u"cbAgor%1"_s.arg(i))
            ->setText(bigName.isEmpty() ? Ordinal(i, u"Αγοραστής"_s) : bigName);
    }
}

void TfiFMA::FillSheetList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    clsFromFYAA->SetItems(SavedSheetItems(&error));
    // The group is hidden whenever no sheet is listed, including when every table failed to read.
    Box<QGroupBox>(this, u"gbLoadFromFYAA"_s)->setVisible(clsFromFYAA->count() > 0);
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        ShowMessage(error, PromptKind::Warning);
}

void TfiFMA::miDispAxiaClick() {
    Tabs()->setCurrentIndex(Tabs()->indexOf(Box(this, u"tbPerigrafi"_s)));
}

void TfiFMA::Loaded() {
    DeclFrame::Loaded();
    // An exemption not asked shows none of its details.
    if (!Box<QCheckBox>(this, u"cbApalFirst"_s)->isChecked())
        ApalFirstClick(false);
    if (!Box<QCheckBox>(this, u"cbApalAgrot"_s)->isChecked())
        ApalAgrotClick(false);
}

void TfiFMA::ApalFirstClick(bool on) {
    // Only unticking clears: the rgKatast group goes to no choice (-1) and edTekna is emptied;
    // ticking leaves them as they are.
    if (on)
        return;
    Box<RadioGroup>(this, u"rgKatast"_s)->SetItemIndex(-1);
    Box<QLineEdit>(this, u"edTekna"_s)->clear();
}

void TfiFMA::ApalAgrotClick(bool on) {
    if (on)
        return;
    for (const char* name : kAgrotBoxes)
        Box<QLineEdit>(this, QLatin1String(name))->clear();
    Box<RadioGroup>(this, u"rgNeosAgrot"_s)->SetItemIndex(-1);
    Box<QCheckBox>(this, u"cbPrevApal"_s)->setChecked(false);
}

void TfiFMA::CalcAxiesExit() {
    const auto value = [this](const char* column, int r) {
        return Box<TEditReal>(this, u"ed%1%2"_s.arg(QLatin1String(column)).arg(r));
    };
    // For each row, AntikAxia 100, DilAxia 20 and TempAxia 5 give TotalAxiaAB 120 and TotalAxiaAC
    // 105.
    for (int r = 1; r <= L::MixedRows; ++r) {
        const double antik = value("AntikAxia", r)->Value;
        value("TotalAxiaAB", r)->SetValue(antik + value("DilAxia", r)->Value);
        value("TotalAxiaAC", r)->SetValue(antik + value("TempAxia", r)->Value);
    }
}

void TfiFMA::AppendDescription(const QString& item) {
    const QString text = mmDetails->toPlainText();
    // An empty memo gives no lines, so the first sentence is not preceded by a blank line.
    QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    double value = 0;
    // The owners' total is not used here; on false the memo keeps its text.
    if (WritePropertyDescription(lines, item, value))
        mmDetails->setPlainText(lines.join(u'\n'));
}

void TfiFMA::btSelectedFYAAClick() {
    for (const QString& item : clsFromFYAA->CheckedItems())
        AppendDescription(item);
}

TfiFMA* ReopenFmaDeclaration(const Table& table) {
    // qobject_cast gives null when the reopened form is not a TfiFMA.
    return qobject_cast<TfiFMA*>(
        ReopenDeclaration(u"acFMA"_s, LoadFmaEntypo, table, u"edFMACode"_s, Core().CurFma));
}
