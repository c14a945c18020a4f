#include "BenchAct.h"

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

bool FloorRecalcRows(const OfficeTable& table, const TableDef& def, int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute) {
    Sqlite db(OfficePath(table.TableName()));
    if (!db.db())
        return false;
    const QByteArray name = def.name.toUtf8();
    const QByteArray kind = def.FieldIndex(u"EntType"_s) >= 0 ? "EntType" : "0";
    const QByteArray select = "SELECT rowid, " + kind + ", Details FROM " + name;
    const QByteArray update = "UPDATE " + name + " SET Details = ? WHERE rowid = ?";
    struct Row {
        qint64 rowid;
        qint32 kind;
        QByteArray details;
    };
    std::vector<Row> rows;
    {
        Statement read(db, select.constData());
        while (read.Step())
            rows.push_back({read.Int(0), qint32(read.Int(1)), read.Blob(2)});
    }
    if (int(rows.size()) != count)
        return false;
    // A row that comes out as it was is not written again.
    std::vector<Row> changed;
    for (const Row& row : rows) {
        RecordImage image(int(row.details.size()));
        image.Assign(row.details);
        if (!compute(row.kind, image))
            return false;
        if (image.bytes() != row.details)
            changed.push_back({row.rowid, row.kind, image.bytes()});
    }
    if (changed.empty())
        return true;
    if (!db.Exec("BEGIN"))
        return false;
    Statement write(db, update.constData());
    for (const Row& row : changed) {
        write.Reset();
        write.Bind(1, row.details);
        write.Bind(2, row.rowid);
        if (!write.Done())
            return false;
    }
    return db.Exec("COMMIT");
}

void RecalcActBeside(benchmark::State& state, int count, const std::function<bool()>& floor) {
    if (RecalcActSheets().Saved != count || !floor())
        return state.SkipWithError("the floor does not leave the program's rows");
    Alternate(
        state, [count] { return RecalcActSheets().Saved == count; }, floor);
}
