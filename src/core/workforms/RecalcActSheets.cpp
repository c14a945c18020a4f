#include "RecalcActSheets.h"

#include <QHash>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/widgets/Wait.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "platform/table/JointTransaction.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

struct SheetTable {
    const OfficeTable& component;
    const TableDef& def;
    qint32 firstKind; // 0: the table stores no kind
    qint32 lastKind;
    bool (*load)(const Table&);
    void (*save)(Table&, qint32 kind);
    SheetRecord& (*record)();
};

// The module's components name the open act's tables.
std::vector<SheetTable> SheetTables() {
    return {
        {Files().tblFYAA, FyaaDef(), 1, 5, LoadFyaaEntypo, SaveFyaaEntypo,
         []() -> SheetRecord& { return Core().CurFyaa; }},
        {Files().tblKapa, KapaDef(), 11, 19, LoadKapaEntypo, SaveKapaEntypo,
         []() -> SheetRecord& { return Core().CurKapa; }},
        {Files().tblAAGHS, AaghsDef(), 0, 0, LoadAaghsEntypo,
         [](Table& t, qint32) { SaveAaghsEntypo(t); },
         []() -> SheetRecord& { return Core().CurAaghs; }},
    };
}

enum class RowResult { Computed, Unchanged, Kept, Skipped, Failed };

// A sheet recalculated: its table, its row as it was read and as its save makes it (every
// field), written with the others once every table is done.
struct ComputedSheet {
    size_t table = 0;
    QVariantList read;
    QVariantList written;
    QString descr;
};

QVariantList FieldValues(const Table& t, const QStringList& names) {
    QVariantList values;
    for (const QString& name : names)
        values << t.FieldByName(name).Value();
    return values;
}

QStringList FieldNames(const TableDef& def) {
    QStringList names;
    for (const FieldDef& f : def.fields)
        names << f.name;
    return names;
}

// One sheet, from its row into the row its save would write; nothing is written yet. A form
// that gives up, or shows no value at this date, says why, into reason. Unchanged: the row
// already holds it.
RowResult ComputeRow(Table& t, const SheetTable& s, ComputedSheet& out, QString& reason) {
    const qint32 kind =
        s.firstKind > 0 ? t.FieldByName(u"EntType"_s).AsInteger() : AaghsRecord::Kind;
    if (s.firstKind > 0 && (kind < s.firstKind || kind > s.lastKind))
        return RowResult::Skipped;
    if (!s.load(t))
        return RowResult::Failed;
    const QStringList names = FieldNames(t.Def());
    out.read = FieldValues(t, names);
    out.descr = t.FieldByName(u"EntypoDescr"_s).AsString();
    const WorkFormKind* formKind = WorkFormKindOfEntType(kind);
    if (!formKind)
        return RowResult::Failed;
    const RecordRecalc* recalc = FindRecordRecalc(formKind->Action);
    const std::unique_ptr<WorkForm> form(recalc ? nullptr : CreateWorkForm(formKind->Action));
    if (!recalc && !form)
        return RowResult::Failed;
    try {
        if (recalc) {
            reason = (*recalc)(s.record(), Core().CurPraxi.AxiesCalcDate());
        } else {
            FillSavedSheetForm(*form, kind, s.record().AA);
            reason = form->NoValueReason();
            if (reason.isEmpty())
                form->FormToRecord();
            // Written back below by the run itself, never by the form.
            form->SetModified(false);
        }
    } catch (const WorkFormFailure& failure) {
        reason = failure.Message();
        return RowResult::Failed;
    } catch (const std::exception& failure) {
        // Not the form's own words but a library's: shown as the detail it is.
        reason = QString::fromLocal8Bit(failure.what());
        return RowResult::Failed;
    }
    if (!reason.isEmpty()) // its stored value stays rather than one without the sheet's value
        return RowResult::Kept;
    // The save into an edit that is never posted: the fields as it would write them.
    if (!t.Edit()) {
        reason = t.LastError();
        return RowResult::Failed;
    }
    s.save(t, kind);
    out.written = FieldValues(t, names);
    t.Cancel();
    return out.written == out.read ? RowResult::Unchanged : RowResult::Computed;
}

struct WriteFailure {
    QString descr;
    QString reason;
};

// Writes the recalculated sheets of every table back in one transaction, which leaves no table
// written without the others; a row that cannot be written is left as it was and the rest are
// still saved. A row removed or saved again since it was read keeps what it holds now. Gives
// the rows that were not written, in the order given.
std::vector<WriteFailure> WriteRows(const std::vector<SheetTable>& tables,
                                    const std::vector<ComputedSheet>& sheets) {
    std::vector<WriteFailure> failed;
    if (sheets.empty())
        return failed;
    JointTransaction joint;
    std::vector<int> files(tables.size(), -1);
    std::vector<QString> notOpened(tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        const bool used = std::any_of(sheets.begin(), sheets.end(),
                                      [i](const ComputedSheet& c) { return c.table == i; });
        if (used) {
            files[i] = joint.Add(OfficePath(tables[i].component.TableName()), tables[i].def);
            notOpened[i] = joint.LastError();
        }
    }
    std::vector<QString> reasons(sheets.size());
    std::vector<bool> written(sheets.size(), false);
    for (size_t n = 0; n < sheets.size(); ++n) {
        const ComputedSheet& c = sheets[n];
        if (files[c.table] < 0) {
            reasons[n] = notOpened[c.table];
            continue;
        }
        switch (joint.Replace(files[c.table], c.read, c.written)) {
        case JointTransaction::Outcome::Written:
            written[n] = true;
            break;
        case JointTransaction::Outcome::Gone:
            reasons[n] = u"Το φύλλο διαγράφηκε στο μεταξύ από άλλη θέση."_s;
            break;
        case JointTransaction::Outcome::Changed:
            reasons[n] = u"Το φύλλο αποθηκεύτηκε στο μεταξύ από άλλη θέση "
                         u"και έμεινε όπως αποθηκεύτηκε."_s;
            break;
        case JointTransaction::Outcome::Failed:
            reasons[n] = joint.LastError();
            break;
        }
    }
    const bool committed = joint.Commit();
    for (size_t n = 0; n < sheets.size(); ++n) {
        if (!written[n])
            failed.push_back({sheets[n].descr, reasons[n]});
        else if (!committed)
            failed.push_back({sheets[n].descr, joint.LastError()});
    }
    return failed;
}

void Report(const QString& headline, const QString& reason) {
    ShowMessage(reason.isEmpty() ? headline : headline + u'\n' + reason, PromptKind::Warning);
}

void ReportFailure(RecalcOutcome& outcome, const QString& descr, const QString& reason) {
    outcome.Failed << descr;
    Report(u"Πρόβλημα με τον υπολογισμό της Αξίας στο μητρώο "_s + descr, reason);
}

void ReportKept(RecalcOutcome& outcome, const QString& descr, const QString& reason) {
    outcome.Kept << descr;
    Report(u"Η αξία του φύλλου «%1» δεν υπολογίστηκε ξανά και έμεινε όπως ήταν αποθηκευμένη."_s.arg(
               descr),
           reason);
}

// The sheets whose new value was not written, one message per reason: a table that cannot be
// written at all is one message, not one per sheet.
void ReportNotWritten(RecalcOutcome& outcome, const std::vector<WriteFailure>& failed) {
    QStringList reasons;
    QHash<QString, QStringList> sheets;
    for (const WriteFailure& f : failed) {
        outcome.Failed << f.descr;
        if (!sheets.contains(f.reason))
            reasons << f.reason;
        sheets[f.reason] << f.descr;
    }
    for (const QString& reason : reasons) {
        const QStringList& descrs = sheets[reason];
        Report(descrs.size() == 1 ? u"Η νέα αξία του φύλλου «%1» δεν αποθηκεύτηκε."_s.arg(descrs[0])
                                  : u"Οι νέες αξίες των φύλλων «%1» δεν αποθηκεύτηκαν."_s.arg(
                                        descrs.join(u"», «"_s)),
               reason);
    }
}

} // namespace

void FillSavedSheetForm(WorkForm& form, qint32 kind, qint32 aa) {
    // The form's key edit, which gets the row's AA.
    const std::optional<SheetFamily> family = SheetFamilyOf(kind);
    const QString codeEdit = family == SheetFamily::Fyaa   ? u"edfyaaCode"_s
                             : family == SheetFamily::Kapa ? u"edKCode"_s
                                                           : u"edAAGHSCode"_s;
    form.RecordToForm();
    if (auto* code = FindByName<QLineEdit>(&form, codeEdit))
        code->setText(QString::number(aa));
    form.Calculate();
}

RecalcOutcome RecalcActSheets(QWidget* parent) {
    RecalcOutcome outcome;
    TfiWait wait(parent);
    wait.SetProgress(0);
    wait.show();
    wait.LetMessagesThrough();

    const std::vector<SheetTable> sheets = SheetTables();
    std::vector<std::unique_ptr<Table>> tables;
    int total = 0;
    for (const SheetTable& s : sheets) {
        auto t = std::make_unique<Table>();
        t->SetBlobsWithRows(true); // every row's image is read
        t->SetKeepOpen(true);      // the act's tables are recalculated again at each new date
        if (t->Open(OfficePath(s.component.TableName()), s.def))
            total += t->RecordCount();
        else
            ShowMessage(t->LastError(), PromptKind::Error);
        tables.push_back(std::move(t));
    }

    int done = 0;
    const auto advance = [&] {
        // Halves to even, as the gauge always rounded; painted again only when it moves, and
        // not faster than the screen shows it.
        wait.SetProgress(int(std::nearbyint(done * 100.0 / total)), TfiWait::Paint::WithinFrame);
    };
    // Computed first and written together at the end: no lock is held on a table while the
    // forms work or a message waits for the user.
    std::vector<ComputedSheet> computed;
    int recalculated = 0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        Table& t = *tables[i];
        if (!t.IsOpen())
            continue;
        for (t.First(); !t.Eof(); t.Next()) {
            QString reason;
            ComputedSheet sheet;
            sheet.table = i;
            const RowResult result = ComputeRow(t, sheets[i], sheet, reason);
            if (result == RowResult::Failed) {
                ReportFailure(outcome, t.FieldByName(u"EntypoDescr"_s).AsString(), reason);
            } else {
                if (result == RowResult::Kept)
                    ReportKept(outcome, sheet.descr, reason);
                if (result == RowResult::Computed)
                    computed.push_back(std::move(sheet));
                if (result == RowResult::Computed || result == RowResult::Unchanged)
                    ++recalculated;
                outcome.Unchanged += result == RowResult::Unchanged;
                ++done;
                advance();
            }
            if (IMainHost* host = MainHost())
                host->ShowSaveNotice(false);
            // Only the wait window is meant to live meanwhile: nothing typed or clicked
            // elsewhere may reach the act while its sheets are being rewritten.
            wait.LetMessagesThrough();
        }
        t.Close();
    }
    const std::vector<WriteFailure> failed = WriteRows(sheets, computed);
    outcome.Saved = recalculated - int(failed.size());
    ReportNotWritten(outcome, failed);
    if (!failed.empty()) {
        // The gauge counts only the rows done.
        done -= int(failed.size());
        advance();
    }
    return outcome;
}
