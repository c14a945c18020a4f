// The block dialog and the block look-up on a generated municipality: 200 blocks on one
// street among 5.000 streets. Targets: the dialog opens listing the street's blocks in under
// 100 ms; a box change recomputes and shows the eight values in under 5 ms; the look-up with
// its two silent periods takes under 100 ms after OK.

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <optional>

#include "BenchRefData.h"
#include "Floor.h"
#include "RefdataFloor.h"
#include "Replica.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "refdata/address/GetOT.h"
#include "refdata/address/SheetStandIn.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/store/RefTable.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/zone/Sqrs.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStreets = 5000;
constexpr int kBlocks = 200;
const QString kDate = u"2017/03/01"_s;

// Streets 101 to 5100 and blocks 1001 to 1200 on ΑΝΘΕΩΝ (street 1), in both data folders of 94.
bool AddMunicipality(const QString& folder) {
    RefTable streets(reftables::Dromoi(), folder + u"\\Dromoi"_s);
    streets.SetDurability(Durability::Full); // the program only reads it; the bench writes
    if (!streets.Open() || !streets.BeginTransaction())
        return false;
    for (int i = 0; i < kStreets; ++i) {
        streets.Insert();
        streets.FieldByName(u"F1"_s).SetValue(94);
        streets.FieldByName(u"F2"_s).SetValue(u"%1%2 ΟΔΟΣ %3"_s.arg(QChar(0x0391 + i % 24))
                                                  .arg(QChar(0x0391 + (i / 24) % 24))
                                                  .arg(i));
        streets.FieldByName(u"F3"_s).SetValue(101 + i);
        if (!streets.Post())
            return false;
    }
    if (!streets.Commit())
        return false;
    RefTable blocks(reftables::Sqr(), folder + u"\\DBSqr"_s);
    blocks.SetDurability(Durability::Full);
    if (!blocks.Open() || !blocks.BeginTransaction())
        return false;
    for (int b = 0; b < kBlocks; ++b) {
        blocks.Insert();
        const int values[] = {94,
                              1001 + b,
                              1,
                              101 + (b * 7) % kStreets,
                              101 + (b * 13) % kStreets,
                              101 + (b * 29) % kStreets};
        for (int f = 0; f < 6; ++f)
            blocks.FieldByName(u"F%1"_s.arg(f + 1)).SetValue(values[f]);
        blocks.FieldByName(u"F9"_s).SetValue(9401);
        blocks.FieldByName(u"F16"_s).SetValue(120);
        for (int f = 22; f <= 25; ++f)
            blocks.FieldByName(u"F%1"_s.arg(f)).SetValue(9402);
        if (!blocks.Post())
            return false;
    }
    return blocks.Commit();
}

// Every dialog closes with OK at once; the time it closed is kept.
class AcceptAll : public IPrompts {
public:
    AcceptAll() : previous_(&Prompts()) { SetPrompts(this); }
    ~AcceptAll() override { SetPrompts(nullptr); }
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Ok;
    }
    int Exec(QDialog&) override {
        closed.start();
        return QDialog::Accepted;
    }
    QElapsedTimer closed;

private:
    IPrompts* previous_;
};

struct BlockOffice {
    QTemporaryDir dir;
    std::unique_ptr<TfiDBFiles> module;
    bool ok = false;

    BlockOffice() {
        ResetRefData();
        ResetCore();
        QString error;
        if (!WriteSampleReferenceData(dir.path(), &error))
            return;
        SetOfficeFolder(dir.path());
        ok = AddMunicipality(u"DBCnst16\\0094"_s) && AddMunicipality(u"DBCnst11\\0094"_s);
        module = std::make_unique<TfiDBFiles>();
        Core().CurPraxi.SetAxiesCalcDate(kDate);
        RefData().ZoneCalcDate = kDate;
        RefData().ZoneSheetKind = 1;
    }
    ~BlockOffice() {
        module.reset();
        ResetRefData();
        ResetCore();
    }

    bool Ready(benchmark::State& state) const {
        if (!ok)
            state.SkipWithError("the municipality cannot be written");
        return ok;
    }

    // The tables of the look-up and the main street, as the look-up leaves them for the dialog.
    void OpenTables() {
        module->OpenZoneTables(94, kDate);
        module->tblDromoi.SetIndexName(u"DromCodeIdx"_s);
        module->tblDromoi.Open();
        RecordImage& w = RefData().ZoneWork.Image;
        w.Set(LocationLayout::DimosCode, 94);
        w.Set(LocationLayout::MainDistrict, qint16(94));
        w.Set(LocationLayout::MainCode, qint16(1));
    }
};

// The floor of the block list: the street's blocks side column by side column, read with
// SQLite's C API, their streets' names asked once each, under a trivial model and a QTableView
// in a copy of the dialog's window (Replica.h).
class FloorBlocks : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        const SqrListRow& r = rows[size_t(index.row())];
        return index.column() < 6    ? QVariant(r.Dromos[size_t(index.column())])
               : index.column() == 6 ? QVariant(r.DromCode)
                                     : QVariant();
    }
    bool List(const QString& blocksPath, const QString& streetsPath, qint64 municipality,
              qint16 street) {
        const qint16 stored = EncodeDromosCode(street);
        // The blocks on the street, side column by side column, with their six streets.
        std::vector<std::array<qint64, 8>> found;
        {
            Sqlite blocks(blocksPath);
            for (int side = 1; side <= 6; ++side) {
                const QByteArray sql =
                    "SELECT F1, F2, F3, F4, F5, F6, F7, F8 FROM DBSqr WHERE F1 = ? AND F" +
                    QByteArray::number(side + 2) + " = ? ORDER BY F2";
                Statement q(blocks, sql.constData());
                q.Bind(1, municipality);
                q.Bind(2, qint64(stored));
                while (q.Step()) {
                    std::array<qint64, 8> row{};
                    for (int c = 0; c < 8; ++c)
                        row[size_t(c)] = q.Int(c);
                    found.push_back(row);
                }
            }
        }
        // Their streets' names, in one query.
        QSet<qint16> codes;
        for (const auto& row : found) {
            for (int s = 2; s < 8; ++s)
                codes.insert(DecodeDromosCode(qint16(row[size_t(s)])));
        }
        QStringList list;
        for (const qint16 code : codes)
            list << QString::number(code);
        QHash<qint16, QString> names;
        {
            Sqlite streets(streetsPath);
            const QByteArray sql =
                "SELECT F3, F2 FROM Dromoi WHERE F3 IN (" + list.join(u',').toLatin1() + ")";
            Statement q(streets, sql.constData());
            while (q.Step()) {
                if (!names.contains(qint16(q.Int(0))))
                    names.insert(qint16(q.Int(0)), DecodeOdosName(q.Text(1)).left(30));
            }
        }
        beginResetModel();
        rows.clear();
        for (const auto& block : found) {
            SqrListRow row;
            int known = 0;
            int matched = 0;
            for (int s = 1; s <= 6; ++s) {
                const qint16 code = qint16(block[size_t(s + 1)]);
                const qint16 plain = DecodeDromosCode(code);
                const QString name = plain > 0 ? names.value(plain) : QString();
                if (!name.isEmpty())
                    row.Dromos[size_t(++known - 1)] = name;
                if (code == stored) {
                    matched = s;
                    row.DromCode = code;
                }
            }
            RotateSideNames(row.Dromos, matched, known);
            row.Code1 = qint32(block[0]);
            row.Code2 = qint32(block[1]);
            rows.push_back(row);
        }
        endResetModel();
        return !rows.empty();
    }

    std::vector<SqrListRow> rows;
};

void SqrDialogOpens(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    office.OpenTables();
    const QString blocksPath = office.module->tblSqr.FilePath();
    const QString streetsPath = office.module->tblDromoi.FilePath();
    const auto open = [] {
        TfiSqr dialog;
        dialog.FillBlocksByStreet(94, 1);
        dialog.BindTetraCode();
        return dialog.ListedCount() == kBlocks + 3; // and the sample's 101 and 103 (twice)
    };
    Replica window;
    {
        TfiSqr dialog;
        dialog.FillBlocksByStreet(94, 1);
        dialog.BindTetraCode();
        ShowOnScreen(&dialog);
        window = Replica::Of(&dialog, {u"grSqr"_s});
        FloorBlocks floor;
        QTableView view;
        view.setModel(&floor);
        if (!floor.List(blocksPath, streetsPath, 94, 1) || floor.rowCount() != dialog.ListedCount())
            return state.SkipWithError("the floor lists other blocks");
        const QAbstractItemModel* shown = FindByName<QTableView>(&dialog, u"grSqr"_s)->model();
        for (int r = 0; r < floor.rowCount(); ++r) {
            for (int c = 0; c < 7; ++c) {
                if (shown->index(r, c).data() != floor.index(r, c).data())
                    return state.SkipWithError("the floor lists other blocks");
            }
        }
    }
    const auto floorOpen = [&] {
        FloorBlocks floor;
        QTableView view;
        view.setModel(&floor);
        const std::unique_ptr<QWidget> copy = window.Build({{u"grSqr"_s, &view}});
        const bool listed = floor.List(blocksPath, streetsPath, 94, 1);
        view.setParent(nullptr); // the copy must not delete the view it holds
        return listed && floor.rowCount() == kBlocks + 3;
    };
    Alternate(state, open, floorOpen);
}
BENCHMARK(SqrDialogOpens)->UseManualTime()->Unit(benchmark::kMillisecond);

// The plot frontage of side 2 on and off: the engine and the eight texts each time. The floor:
// the current block's row gives the results straight (RefdataFloor.h), in the same eight texts.
void SqrBoxChange(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    office.OpenTables();
    TfiSqr dialog;
    dialog.FillBlocksByStreet(94, 1);
    dialog.BindTetraCode();
    auto* box = FindByName<QAbstractButton>(&dialog, u"cbO2"_s);
    const auto click = [&] {
        box->click();
        return !dialog.Texts().TZ.isEmpty();
    };
    const TFrontageRow row = RefData().ZoneWork.Row(1);
    QLineEdit texts[8];
    const auto floor = [&] {
        const SqrTexts t = ResultTexts(FloorCoefficients(row), 94);
        const QString* values[] = {&t.Zoni, &t.TZ, &t.SE, &t.SAO, &t.TSAO, &t.SO, &t.TO, &t.K};
        for (int i = 0; i < 8; ++i)
            texts[i].setText(*values[i]);
        return !texts[1].text().isEmpty();
    };
    for (int i = 0; i < 2; ++i) {
        click();
        floor();
        const SqrTexts shown = dialog.Texts();
        const QString* values[] = {&shown.Zoni, &shown.TZ, &shown.SE, &shown.SAO,
                                   &shown.TSAO, &shown.SO, &shown.TO, &shown.K};
        for (int b = 0; b < 8; ++b) {
            if (texts[b].text() != *values[b])
                return state.SkipWithError("the floor shows other values");
        }
    }
    Alternate(state, click, floor);
}
BENCHMARK(SqrBoxChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GetOTAfterOK(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    AcceptAll prompts;
    addresstest::SheetStandIn sheet;
    sheet.Place(1);
    TProsopsFlags flags{};
    for (auto _ : state) {
        sheet.Text(u"edOTCode"_s, u"1100"_s);
        if (!GetOTForSheet(&sheet, false, flags))
            state.SkipWithError("the look-up was not accepted");
        state.SetIterationTime(prompts.closed.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(GetOTAfterOK)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
