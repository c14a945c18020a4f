#include "BenchAct.h"

#include <vector>

#include "Floor.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/FyaaLayout.h"
#include "platform/base/Paths.h"
#include "platform/record/RecordImage.h"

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

void FillSampleOwners(RecordImage& image) {
    using namespace FyaaLayout;
    for (int n = 0; n < 2; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
        image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
    }
}

bool FloorRecalcRows(int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute) {
    Sqlite db(OfficePath(Files().tblFYAA.TableName()));
    if (!db.db())
        return false;
    struct Row {
        qint64 rowid;
        qint32 kind;
        QByteArray details;
    };
    std::vector<Row> rows;
    {
        Statement read(db, "SELECT rowid, EntType, Details FROM FYAA");
        while (read.Step())
            rows.push_back({read.Int(0), qint32(read.Int(1)), read.Blob(2)});
    }
    if (int(rows.size()) != count || !db.Exec("BEGIN"))
        return false;
    Statement write(db, "UPDATE FYAA SET Details = ? WHERE rowid = ?");
    for (const Row& row : rows) {
        RecordImage image(FyaaLayout::Size);
        image.Assign(row.details);
        if (!compute(row.kind, image))
            return false;
        write.Reset();
        write.Bind(1, image.bytes());
        write.Bind(2, row.rowid);
        if (!write.Done())
            return false;
    }
    return db.Exec("COMMIT");
}
