#include "RecalcActSheets.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <cmath>
#include <exception>
#include <memory>

#include "core/common/CoreState.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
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
    QString codeEdit; // the form's key edit, which gets the row's AA
    bool (*load)(const Table&);
    void (*save)(Table&, qint32 kind);
    SheetRecord& (*record)();
};

// The module's components name the open act's tables.
std::vector<SheetTable> SheetTables() {
    return {
        {Files().tblFYAA, FyaaDef(), 1, 5, u"edfyaaCode"_s, LoadFyaaEntypo, SaveFyaaEntypo,
         []() -> SheetRecord& { return Core().CurFyaa; }},
        {Files().tblKapa, KapaDef(), 11, 19, u"edKCode"_s, LoadKapaEntypo, SaveKapaEntypo,
         []() -> SheetRecord& { return Core().CurKapa; }},
        {Files().tblAAGHS, AaghsDef(), 0, 0, u"edAAGHSCode"_s, LoadAaghsEntypo,
         [](Table& t, qint32) { SaveAaghsEntypo(t); },
         []() -> SheetRecord& { return Core().CurAaghs; }},
    };
}

enum class RowResult { Saved, Skipped, Failed };

// One sheet, from its row back into its row. The row is posted only once the form has done
// all its work, so a failure at any step leaves it as it was. A form that gives up says why,
// into reason.
RowResult RecalcRow(Table& t, const SheetTable& s, QString& reason) {
    const qint32 kind =
        s.firstKind > 0 ? t.FieldByName(u"EntType"_s).AsInteger() : AaghsRecord::Kind;
    if (s.firstKind > 0 && (kind < s.firstKind || kind > s.lastKind))
        return RowResult::Skipped;
    if (!s.load(t))
        return RowResult::Failed;
    const WorkFormKind* formKind = WorkFormKindOfEntType(kind);
    const std::unique_ptr<WorkForm> form(formKind ? CreateWorkForm(formKind->Action) : nullptr);
    if (!form)
        return RowResult::Failed;
    try {
        form->RecordToForm();
        if (auto* code = FindByName<QLineEdit>(form.get(), s.codeEdit))
            code->setText(QString::number(s.record().AA));
        form->Calculate();
        form->FormToRecord();
    } catch (const WorkFormFailure& failure) {
        reason = failure.Message();
        return RowResult::Failed;
    } catch (const std::exception& failure) {
        // Not the form's own words but a library's: shown as the detail it is.
        reason = QString::fromLocal8Bit(failure.what());
        return RowResult::Failed;
    }
    if (!t.Edit())
        return RowResult::Failed;
    s.save(t, kind);
    if (!t.Post()) {
        t.Cancel();
        return RowResult::Failed;
    }
    form->SetModified(false);
    return RowResult::Saved;
}

} // namespace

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
    for (size_t i = 0; i < sheets.size(); ++i) {
        Table& t = *tables[i];
        if (!t.IsOpen())
            continue;
        for (t.First(); !t.Eof(); t.Next()) {
            QString reason;
            const RowResult result = RecalcRow(t, sheets[i], reason);
            if (result == RowResult::Failed) {
                const QString descr = t.FieldByName(u"EntypoDescr"_s).AsString();
                outcome.Failed << descr;
                QString text = u"Πρόβλημα με τον υπολογισμό της Αξιας στο μητρώο "_s + descr;
                if (!reason.isEmpty())
                    text += u'\n' + reason;
                ShowMessage(text, PromptKind::Warning);
            } else {
                if (result == RowResult::Saved)
                    ++outcome.Saved;
                ++done;
                // Halves to even, as the gauge always rounded.
                wait.SetProgress(int(std::nearbyint(done * 100.0 / total)));
            }
            if (IMainHost* host = MainHost())
                host->ShowSaveNotice(false);
            // Only the wait window is meant to live meanwhile: nothing typed or clicked
            // elsewhere may reach the act while its sheets are being rewritten.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        t.Close();
    }
    return outcome;
}
