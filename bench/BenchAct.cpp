#include "BenchAct.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "Floor.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/FyaaLayout.h"
#include "core/workforms/RecalcActSheets.h"
#include "platform/base/Paths.h"
#include "platform/record/RecordImage.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

BenchAct::BenchAct() {
    SetOfficeFolder(dir_.path());
    files_ = std::make_unique<TfiFiles>();
    SetPrompts(&prompts_);
    QString error;
    NewActData data;
    data.descr = u"ΠΡΑΞΗ"_s;
    data.calcDate = u"2018/12/31"_s;
    ready = PrepareOfficeFolder() && EnsureCustsTable(&error) && CreateAct(data, &error);
}

BenchAct::~BenchAct() {
    SetPrompts(nullptr);
}

void FillSampleOwners(RecordImage& image, int persons) {
    using namespace FyaaLayout;
    for (int n = 0; n < 2; ++n) {
        const int slot = persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
        image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
    }
}

bool HoldRows(OfficeTable& table, int count, const std::function<void(Table&, int i)>& write) {
    if (!table.Open() || !table.EmptyTable())
        return false;
    {
        TableTransaction tx(table);
        for (int i = 0; i < count; ++i) {
            if (!table.Insert())
                return false;
            write(table, i);
            if (!table.Post())
                return false;
        }
        if (!tx.Commit())
            return false;
    }
    table.Close();
    return true;
}

bool FloorRecalcRows(int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute) {
    return FloorRecalcRows(Files().tblFYAA, FyaaDef(), count, compute);
}

namespace {

// The wait window every run of the recalculation shows, as plainly as it can look the same: the
// program's size, title and gauge, the hourglass while it is up. Shown at once; full at the end.
class FloorWait {
public:
    FloorWait() : bar_(new QProgressBar(&dialog_)) {
        dialog_.setWindowTitle(u"Παρακαλώ περιμένετε ...."_s);
        bar_->setRange(0, 100);
        bar_->setValue(0);
        bar_->setAlignment(Qt::AlignCenter);
        bar_->setStyleSheet(u"QProgressBar { border: 1px solid #8c8c8c; background: white; "
                            u"color: black; }"
                            u"QProgressBar::chunk { background: #a6caf0; }"_s);
        auto* layout = new QVBoxLayout(&dialog_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar_);
        dialog_.setFixedSize(346, 29);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        dialog_.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        shown_.start();
    }
    ~FloorWait() { QApplication::restoreOverrideCursor(); }
    FloorWait(const FloorWait&) = delete;
    FloorWait& operator=(const FloorWait&) = delete;

    // Painted full only once the window has been up a screen frame: sooner, no one sees it.
    void Full() {
        if (shown_.elapsed() >= 16)
            bar_->setValue(100);
    }

private:
    QDialog dialog_;
    QProgressBar* bar_;
    QElapsedTimer shown_;
};

struct Row {
    qint64 rowid;
    qint32 kind;
    QByteArray details;
};

// Every row of a sheet table with its kind and image, as the recalculation reads them, each
// handed to row in turn; false when the table cannot be read or row gives false.
bool EachRow(const Sqlite& db, const TableDef& def, const std::function<bool(const Row&)>& row) {
    const QByteArray kind = def.FieldIndex(u"EntType"_s) >= 0 ? "EntType" : "0";
    const QByteArray select = "SELECT rowid, " + kind + ", Details FROM " + def.name.toUtf8();
    Statement read(db, select.constData());
    if (!read.Ok())
        return false;
    while (read.Step()) {
        if (!row({read.Int(0), qint32(read.Int(1)), read.Blob(2)}))
            return false;
    }
    return true;
}

} // namespace

bool FloorRecalcRows(const OfficeTable& table, const TableDef& def, int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute) {
    FloorWait wait;
    // The program reads all three sheet tables; a floor computes one, so the others are empty.
    const std::pair<const OfficeTable*, const TableDef*> sheetTables[] = {
        {&Files().tblFYAA, &FyaaDef()},
        {&Files().tblKapa, &KapaDef()},
        {&Files().tblAAGHS, &AaghsDef()}};
    std::unique_ptr<Sqlite> db;
    int rows = 0;
    // A row that comes out as it was is not written again.
    std::vector<Row> changed;
    for (const auto& [other, otherDef] : sheetTables) {
        auto opened = std::make_unique<Sqlite>(OfficePath(other->TableName()));
        if (!opened->db())
            return false;
        const bool computed = other->TableName() == table.TableName();
        const bool read = EachRow(*opened, *otherDef, [&](const Row& row) {
            if (!computed)
                return false;
            ++rows;
            RecordImage image(int(row.details.size()));
            image.Assign(row.details);
            if (!compute(row.kind, image))
                return false;
            if (image.bytes() != row.details)
                changed.push_back({row.rowid, row.kind, image.bytes()});
            return true;
        });
        if (!read)
            return false;
        if (computed)
            db = std::move(opened);
    }
    if (!db || rows != count)
        return false;
    wait.Full();
    if (changed.empty())
        return true;
    const QByteArray update = "UPDATE " + def.name.toUtf8() + " SET Details = ? WHERE rowid = ?";
    return db->Exec("BEGIN") && WriteImages(*db, update.constData(), changed) && db->Exec("COMMIT");
}

void RecalcActBeside(benchmark::State& state, int count, const std::function<bool()>& floor) {
    if (RecalcActSheets().Saved != count || !floor())
        return state.SkipWithError("the floor does not leave the program's rows");
    Alternate(
        state, [count] { return RecalcActSheets().Saved == count; }, floor);
}
