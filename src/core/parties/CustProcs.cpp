/*
 * Runs the party dialogs for a work form and hands the result over through the shared register
 * Files().tblCust. Each hand-over opens that register filtered on one active code, copies its
 * current row into the form, then closes it and drops the filter, so it is left as it was found.
 */
#include "CustProcs.h"

#include <QApplication>
#include <QLineEdit>

#include "core/office/Files.h"
#include "core/parties/CustList.h"
#include "core/parties/NewCust.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// PickCust also accepts mode 31.
bool HandsOver(qint32 mode) {
    return mode == 41;
}

// The register on the active party with that code; the caller closes it with CloseRegister.
bool OpenRegisterOn(qint32 code) {
    OfficeTable& reg = Files().tblCust;
    // Cleared so no index order applies; the open succeeds only when an active row with that code
    // matches.
    reg.SetIndexName(QString());
    reg.SetFilter(
        TableFilter({{u"IsActive"_s, FilterOp::Equal, 1}, {u"Code"_s, FilterOp::Equal, code}}));
    return reg.Open() && reg.RecordCount() > 0;
}

// Runs after every OpenRegisterOn, found or not, since the filter stays on the table until
// cleared.
void CloseRegister() {
    OfficeTable& reg = Files().tblCust;
    reg.Close();
    reg.ClearFilter();
}

} // namespace

// The register's existence is checked before any dialog is built; code is written only on success,
// so it keeps its value on every failure.
bool ChooseCust(const QString& indexName, qint32* code) {
    if (!Files().tblCust.Exists()) {
        ShowMessage(u"Δεν υπάρχουν αποθηκευμένοι πελάτες"_s);
        return false;
    }
    TfiCustList list(indexName, QApplication::activeWindow());
    if (!list.Loaded()) {
        ShowMessage(list.LoadError(), PromptKind::Error);
        return false;
    }
    if (Prompts().Exec(list) != QDialog::Accepted || list.ChosenCode() <= 0)
        return false;
    *code = list.ChosenCode();
    return true;
}

bool HandCustToForm(qint32 code, QWidget* form, qint32 index) {
    const bool found = OpenRegisterOn(code);
    if (found)
        TfiCustList::PutCustToForm(form, index);
    // Closed whether or not the party was found.
    CloseRegister();
    return found;
}

void PickCust(QWidget* form, qint32 mode, qint32 index) {
    qint32 code = 0;
    if (ChooseCust(u"AFMIdx"_s, &code) && (mode == 31 || HandsOver(mode)))
        HandCustToForm(code, form, index);
}

void AddCust(QWidget* form, qint32 mode, qint32 index) {
    TfiNewCust entry(QApplication::activeWindow());
    if (Prompts().Exec(entry) != QDialog::Accepted)
        return;
    if (HandsOver(mode))
        HandCustToForm(entry.CustCode(), form, index);
}

// A missing or inactive party skips the dialog entirely; its row is copied into the entry form
// before the register is closed.
void EditCust(QWidget* form, qint32 mode, qint32 index, qint32 code) {
    TfiNewCust entry(QApplication::activeWindow());
    const bool found = OpenRegisterOn(code);
    if (found)
        entry.LoadCust(CustRow::FromTable(Files().tblCust), true);
    // The register is closed while the form is open: its save opens it for itself.
    CloseRegister();
    if (!found || Prompts().Exec(entry) != QDialog::Accepted)
        return;
    if (HandsOver(mode))
        HandCustToForm(entry.CustCode(), form, index);
}

// Boxes are named by part and slot, so n 2 clears "edBigName2"; a box the form lacks is skipped.
void ClearCust(QWidget* form, qint32 n) {
    if (!form)
        return;
    if (auto* code = FindByName<TEditInt>(form, u"edCustCode%1"_s.arg(n)))
        code->SetValue(0);
    for (const char* part : {"edBigName", "edName", "edFName", "edAFM", "edAdress", "edZipCity",
                             "edPhone", "edTaytNum", "edJob", "edDOYEisod"}) {
        if (auto* box = FindByName<QLineEdit>(form, QLatin1String(part) + QString::number(n)))
            box->clear();
    }
}
