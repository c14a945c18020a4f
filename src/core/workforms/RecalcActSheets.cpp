#include "RecalcActSheets.h"

#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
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

enum class RowResult { Computed, Kept, Skipped, Failed };

// A sheet recalculated and waiting to be written back: its row's key, the row as it was read
// (to tell a row saved or removed meanwhile) and the new record.
struct ComputedSheet {
    QVariantList key;
    QVariantList read;
    qint32 kind = 0;
    QString descr;
    SheetRecord record;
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

// One sheet, from its row into a record of its own; nothing is written yet. A form that gives
// up, or shows no value at this date, says why, into reason.
RowResult ComputeRow(const Table& t, const SheetTable& s, std::optional<ComputedSheet>& out,
                     QString& reason) {
    const qint32 kind =
        s.firstKind > 0 ? t.FieldByName(u"EntType"_s).AsInteger() : AaghsRecord::Kind;
    if (s.firstKind > 0 && (kind < s.firstKind || kind > s.lastKind))
        return RowResult::Skipped;
    if (!s.load(t))
        return RowResult::Failed;
    const QVariantList read = FieldValues(t, FieldNames(t.Def()));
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
    out.emplace(ComputedSheet{FieldValues(t, t.Def().primaryKey), read, kind,
                              t.FieldByName(u"EntypoDescr"_s).AsString(), s.record()});
    return RowResult::Computed;
}

struct WriteFailure {
    QString descr;
    QString reason;
};

// Writes the table's recalculated sheets back in one transaction, which reaches the disk once;
// each row is its own savepoint, so a row that cannot be written is left as it was and the
// rest are still saved. A row removed or saved again since it was read keeps what it holds
// now. Gives the rows that were not written; when the transaction itself fails, that is all.
std::vector<WriteFailure> WriteRows(Table& t, const SheetTable& s,
                                    const std::vector<ComputedSheet>& sheets) {
    std::vector<WriteFailure> failed;
    if (sheets.empty())
        return failed;
    const QStringList fields = FieldNames(t.Def());
    TableTransaction transaction(t);
    if (transaction.IsActive()) {
        for (const ComputedSheet& c : sheets) {
            // Refresh: the row's image may still be the one cached when it was read.
            if (!t.FindKey(c.key) || !t.Refresh()) {
                failed.push_back({c.descr, t.LastError().isEmpty()
                                               ? u"Το φύλλο διαγράφηκε στο μεταξύ από άλλη θέση."_s
                                               : t.LastError()});
                continue;
            }
            if (FieldValues(t, fields) != c.read) {
                failed.push_back({c.descr, u"Το φύλλο αποθηκεύτηκε στο μεταξύ από άλλη θέση "
                                           u"και έμεινε όπως αποθηκεύτηκε."_s});
                continue;
            }
            s.record() = c.record;
            if (!t.Edit()) {
                failed.push_back({c.descr, t.LastError()});
                continue;
            }
            s.save(t, c.kind);
            if (!t.Post()) {
                failed.push_back({c.descr, t.LastError()});
                t.Cancel();
            }
        }
        if (transaction.Commit())
            return failed;
    }
    const QString error = t.LastError();
    failed.clear();
    for (const ComputedSheet& c : sheets)
        failed.push_back({c.descr, error});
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const std::vector<SheetTable> sheets = SheetTables();
    std::vector<std::unique_ptr<Table>> tables;
    int total = 0;
    for (const SheetTable& s : sheets) {
        auto t = std::make_unique<Table>();
        if (t->Open(OfficePath(s.component.TableName()), s.def))
            total += t->RecordCount();
        else
            ShowMessage(t->LastError(), PromptKind::Error);
        tables.push_back(std::move(t));
    }

    int done = 0;
    const auto advance = [&] {
        // Halves to even, as the gauge always rounded.
        wait.SetProgress(int(std::nearbyint(done * 100.0 / total)));
    };
    for (size_t i = 0; i < sheets.size(); ++i) {
        Table& t = *tables[i];
        if (!t.IsOpen())
            continue;
        // Computed first and written together afterwards: no lock is held on the table while
        // the forms work or a message waits for the user.
        std::vector<ComputedSheet> computed;
        for (t.First(); !t.Eof(); t.Next()) {
            QString reason;
            std::optional<ComputedSheet> sheet;
            const RowResult result = ComputeRow(t, sheets[i], sheet, reason);
            const QString descr = t.FieldByName(u"EntypoDescr"_s).AsString();
            if (result == RowResult::Failed) {
                ReportFailure(outcome, descr, reason);
            } else {
                if (result == RowResult::Kept)
                    ReportKept(outcome, descr, reason);
                if (sheet)
                    computed.push_back(std::move(*sheet));
                ++done;
                advance();
            }
            if (IMainHost* host = MainHost())
                host->ShowSaveNotice(false);
            // Only the wait window is meant to live meanwhile: nothing typed or clicked
            // elsewhere may reach the act while its sheets are being rewritten.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        const std::vector<WriteFailure> failed = WriteRows(t, sheets[i], computed);
        t.Close();
        outcome.Saved += int(computed.size() - failed.size());
        ReportNotWritten(outcome, failed);
        if (!failed.empty()) {
            // The gauge counts only the rows done.
            done -= int(failed.size());
            advance();
        }
    }
    return outcome;
}
