// The street picker over a generated municipality of 5.000 streets: opening at a preset name
// (the filter, the rows, the nearest street) and one type-ahead step. Targets: under 100 ms to
// open, under 5 ms a step. The floor: the municipality's streets read with SQLite's C API in
// their stored order under a trivial model and a QTableView, the nearest street a binary
// search of the stored names.

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "refdata/store/OdosCodec.h"

#include "BenchRefData.h"
#include "core/records/LocationLayout.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/RefTables.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStreets = 5000;

// The office with a municipality 500 of that many streets, and the module over it.
struct StreetOffice {
    QTemporaryDir dir;
    std::unique_ptr<TfiDBFiles> module;
    bool ok = false;

    StreetOffice() {
        ResetRefData();
        QString error;
        if (!WriteSampleReferenceData(dir.path(), &error))
            return;
        SetOfficeFolder(dir.path());
        module = std::make_unique<TfiDBFiles>();
        RefTable& t = module->tblDromoi;
        t.SetTableName(u"DBCnst16\\0094\\Dromoi"_s);
        t.SetDurability(Durability::Full);
        if (!t.Open() || !t.BeginTransaction())
            return;
        for (int i = 0; i < kStreets; ++i) {
            t.Insert();
            t.FieldByName(u"F1"_s).SetValue(500);
            // Names spread over the alphabet, as a city's are.
            t.FieldByName(u"F2"_s).SetValue(u"%1%2 ΟΔΟΣ %3"_s.arg(QChar(0x0391 + i % 24))
                                                .arg(QChar(0x0391 + (i / 24) % 24))
                                                .arg(i));
            t.FieldByName(u"F3"_s).SetValue(i + 1);
            if (!t.Post())
                return;
        }
        ok = t.Commit();
        RefData().ZoneWork.Image.Set(LocationLayout::DimosCode, 500);
    }
    ~StreetOffice() {
        module.reset();
        ResetRefData();
    }
};

class FloorStreetsModel : public QAbstractTableModel {
public:
    explicit FloorStreetsModel(const std::vector<QString>* stored) : stored_(stored) {}
    int rowCount(const QModelIndex& = {}) const override { return int(stored_->size()); }
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? DecodeOdosName((*stored_)[size_t(index.row())])
                                       : QVariant();
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<QString>* stored_;
};

struct FloorStreets {
    explicit FloorStreets(const QString& path) : db(path) { view.setModel(&model); }

    Sqlite db;
    std::vector<QString> stored; // the municipality's names in stored form, in stored order
    FloorStreetsModel model{&stored};
    QTableView view;
    QLineEdit box;

    bool Open(qint64 district, const QString& preset) {
        Statement q(db, "SELECT F2 FROM Dromoi WHERE F1 = ? ORDER BY F2");
        q.Bind(1, district);
        stored.clear();
        while (q.Step())
            stored.push_back(q.Text(0));
        model.Reset();
        return Nearest(preset) >= 0;
    }
    int Nearest(const QString& storedName) {
        const auto it = std::lower_bound(stored.begin(), stored.end(), storedName);
        if (it == stored.end())
            return -1;
        const int row = int(it - stored.begin());
        view.setCurrentIndex(model.index(row, 0));
        return row;
    }
};

QString StreetsPath() {
    return DBFiles().tblDromoi.FilePath();
}

void StreetPickerOpens(benchmark::State& state) {
    StreetOffice office;
    if (!office.ok)
        return state.SkipWithError("the streets cannot be written");
    const QString preset = u"ΜΝ ΟΔΟΣ"_s;
    const auto open = [&] {
        TfiDromList list;
        list.PresetName = preset;
        list.Activate();
        return list.CurrentRow() >= 0;
    };
    const auto floorOpen = [&] {
        FloorStreets floor(StreetsPath());
        return floor.Open(500, preset);
    };
    {
        TfiDromList list;
        list.PresetName = preset;
        list.Activate();
        FloorStreets floor(StreetsPath());
        if (!floor.Open(500, preset) || list.CurrentRow() != floor.view.currentIndex().row() ||
            list.ShownName(list.CurrentRow()) !=
                floor.model.index(list.CurrentRow(), 0).data().toString())
            return state.SkipWithError("the floor opens at another street");
    }
    Alternate(state, open, floorOpen);
}
BENCHMARK(StreetPickerOpens)->Unit(benchmark::kMillisecond)->UseManualTime();

void StreetPickerTypeAhead(benchmark::State& state) {
    StreetOffice office;
    if (!office.ok)
        return state.SkipWithError("the streets cannot be written");
    TfiDromList list;
    list.Activate();
    auto* box = FindByName<QLineEdit>(&list, u"edFastEdit"_s);
    FloorStreets floor(StreetsPath());
    floor.Open(500, QString());
    const QString typed = u"ΚΛ ΟΔΟΣ 1"_s;
    // One more letter of the name each step, as a key in the grid adds it.
    int n = 0;
    const auto type = [&] {
        box->setText(typed.left(1 + n++ % typed.size()));
        return list.CurrentRow() >= 0;
    };
    int floorN = 0;
    const auto floorType = [&] {
        const QString text = typed.left(1 + floorN++ % typed.size());
        floor.box.setText(text);
        return floor.Nearest(EncodeOdosName(text)) >= 0;
    };
    for (int i = 0; i < typed.size(); ++i) {
        if (!type() || !floorType() || list.CurrentRow() != floor.view.currentIndex().row())
            return state.SkipWithError("the floor finds another street");
    }
    Alternate(state, type, floorType);
}
BENCHMARK(StreetPickerTypeAhead)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
