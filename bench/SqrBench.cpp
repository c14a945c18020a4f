// The block dialog and the block look-up on a generated municipality: 200 blocks on one
// street among 5.000 streets. Targets: the dialog opens listing the street's blocks in under
// 100 ms; a box change recomputes and shows the eight values in under 5 ms; the look-up with
// its two silent periods takes under 100 ms after OK.

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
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
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "refdata/address/GetOT.h"
#include "refdata/address/SheetStandIn.h"
#include "refdata/address/ZoneColumns.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/store/RefMath.h"
#include "refdata/store/RefTable.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/store/Syn_TO_K.h"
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

// The sheet's boxes that a look-up writes, found once: what the floor fills straight.
struct FloorSheet {
    explicit FloorSheet(QWidget* sheet) {
        otCode = sheet->findChild<QLineEdit*>(u"edOTCode"_s);
        for (int n = 2; n <= 6; ++n)
            streets[size_t(n - 2)] = sheet->findChild<QLineEdit*>(u"edOdos%1"_s.arg(n));
        for (const char* name : {"gbLoipesOdoi", "gbSyntAPAA", "gbCurSynts"})
            groups << sheet->findChild<QWidget*>(QLatin1String(name));
        for (int n = 1; n <= 6; ++n)
            labels << sheet->findChild<QLabel*>(u"lbOdos%1"_s.arg(n));
    }
    struct Column {
        QLineEdit* zone = nullptr;
        QLineEdit* sao = nullptr;
        std::array<TEditReal*, 6> numbers{}; // price, ΣΕ, ΣΑΟ value, ΣΟ, T.O., Κ
    };
    static Column ColumnOf(QWidget* sheet, int column) {
        const std::array<QString, 8> names = ZoneBoxNames(column);
        const auto find = [&](const QString& name) {
            for (auto* w : sheet->findChildren<QLineEdit*>()) {
                if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
                    return w;
            }
            return static_cast<QLineEdit*>(nullptr);
        };
        Column c{find(names[0]), find(names[3]), {}};
        const int numbers[] = {1, 2, 4, 5, 6, 7};
        for (int i = 0; i < 6; ++i)
            c.numbers[size_t(i)] = qobject_cast<TEditReal*>(find(names[size_t(numbers[i])]));
        return c;
    }
    static void Write(const Column& c, const ZoneValues& v) {
        c.zone->setText(v.Zone);
        c.sao->setText(v.SAO);
        const double numbers[] = {v.TZ, v.SE, v.TSAO, v.SO, v.TO, v.K};
        for (int i = 0; i < 6; ++i)
            c.numbers[size_t(i)]->SetValue(numbers[i]);
    }

    QLineEdit* otCode = nullptr;
    std::array<QLineEdit*, 5> streets{};
    QList<QWidget*> groups;
    QList<QLabel*> labels;
};

// The files of the edition of a date, and the name its zones table goes by.
struct EditionFiles {
    QString sqr, zones, sao, zonesTable, date;
    int column = 0;
};

// One other period of the sheet's block, looked up straight: its block row by key, the zones
// and ΣΑΟ rows that row names, the frontage rows built from them; the zone, price and ΣΕ of the
// row, with the ΣΑΟ and ΣΟ of the valuation date's values and T.O. and Κ from them.
bool FloorOtherPeriod(const EditionFiles& files, qint16 municipality, qint16 block, qint16 street,
                      const ZoneValues& accepted, ZoneValues* out) {
    FloorZoneTables t;
    std::array<qint16, 33> b{};
    {
        Sqlite db(files.sqr);
        Statement q(db, "SELECT F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12,F13,F14,F15,F16,F17,F18,"
                        "F19,F20,F21,F22,F23,F24,F25,F26,F27,F28,F29,F30,F31,F32,F33 FROM DBSqr "
                        "WHERE F1 = ? AND F2 = ?");
        q.Bind(1, qint64(municipality));
        q.Bind(2, qint64(block));
        if (!q.Step())
            return false;
        for (int c = 0; c < 33; ++c)
            b[size_t(c)] = qint16(q.Int(c));
        t.blocks.insert({b[0], b[1]}, b);
    }
    {
        // The block's zone and its sides' by code; the frontage zones by name, within the
        // municipality.
        QStringList codes{QString::number(DecodeZoneCode(b[8], block))};
        for (int s = 0; s < 6; ++s)
            codes << QString::number(DecodeZoneCode(b[size_t(9 + s)], block));
        Sqlite db(files.zones);
        const QByteArray sql = QByteArray("SELECT ") + kFloorZoneColumns +
                               " FROM Zones WHERE DimCode = ? OR Code IN (" +
                               codes.join(u',').toLatin1() + ")";
        Statement q(db, sql.constData());
        q.Bind(1, qint64(municipality));
        FloorTakeZones(q, &t);
    }
    {
        QStringList codes;
        for (int s = 21; s < 33; ++s)
            codes << QString::number(DecodeSAOCode(b[size_t(s)], block));
        Sqlite db(files.sao);
        const QByteArray sql = QByteArray("SELECT ") + kFloorSAOColumns +
                               " FROM TSAO WHERE Code IN (" + codes.join(u',').toLatin1() + ")";
        Statement q(db, sql.constData());
        FloorTakeSAO(q, &t);
    }
    FloorRows rows;
    const FloorLookUp lookUp{municipality, block, street, 1, files.zonesTable, files.date};
    if (!FloorBlockRows(t, lookUp, &rows))
        return false;
    const ZoneResults r = FloorCoefficients(rows[0]);
    *out = accepted;
    out->Zone = r.Zone;
    out->TZ = r.TZ;
    out->SE = r.SE;
    const qint32 saoKey = qint32(RoundEven(accepted.TSAO * 1000));
    qint32 to = 0;
    qint32 err = 0;
    InterpolateTO(saoKey, r.TZ, to, err);
    out->TO = err == 0 ? to / 1000.0 : 0;
    qint32 k = 0;
    err = 0;
    InterpolateK(saoKey, qint32(RoundEven(r.SE * 100)), k, err);
    out->K = err == 0 ? k / 100.0 : 0;
    return true;
}

// Whether two sheets show the same: every box's text, which groups show, the streets' colours.
bool SameSheet(QWidget* a, QWidget* b) {
    const auto look = [](QWidget* sheet) {
        QStringList seen;
        for (auto* edit : sheet->findChildren<QLineEdit*>())
            seen << edit->objectName() + u'=' + edit->text();
        for (auto* group : sheet->findChildren<QGroupBox*>())
            seen << group->objectName() + (group->isHidden() ? u" hidden"_s : u" shown"_s);
        for (auto* label : sheet->findChildren<QLabel*>())
            seen << label->objectName() + u' ' +
                        label->palette().color(QPalette::WindowText).name();
        return seen;
    };
    return look(a) == look(b);
}

// After the dialog's OK: the sheet takes the block, its streets and the values shown, then the
// two other periods are looked up. The floor: what the dialog showed written straight into the
// same boxes, and the other periods looked up straight (FloorOtherPeriod).
void GetOTAfterOK(benchmark::State& state) {
    BlockOffice office;
    if (!office.Ready(state))
        return;
    AcceptAll prompts;
    addresstest::SheetStandIn sheet;
    sheet.Place(1);
    // A dwelling on the main street's side: its plot's and its own frontage ticked there, so
    // that every period has values to show.
    TProsopsFlags flags{};
    flags[4] = flags[11] = 1;
    const auto program = [&]() -> Lap {
        sheet.Text(u"edOTCode"_s, u"1100"_s);
        if (!GetOTForSheet(&sheet, false, flags))
            return std::nullopt;
        return prompts.closed.nsecsElapsed() / 1e9;
    };
    if (!program())
        return state.SkipWithError("the look-up was not accepted");

    // What the dialog showed at OK, and the files of the other periods.
    const int edition = EditionForDate(kDate);
    const ZoneValues accepted = ReadZoneBoxes(&sheet, edition);
    QStringList streets;
    for (int n = 2; n <= 6; ++n)
        streets << SheetText(&sheet, u"edOdos%1"_s.arg(n));
    std::vector<EditionFiles> others;
    for (const QString& key : RecalcKeysForColumn(edition)) {
        EditionFiles files;
        files.date = key + u"/01/01"_s;
        files.column = ZoneColumnOfKey(key);
        office.module->OpenZoneTables(94, files.date);
        files.sqr = office.module->tblSqr.FilePath();
        files.zones = office.module->tblZones.FilePath();
        files.sao = office.module->tblSAO.FilePath();
        files.zonesTable = office.module->tblZones.TableName();
        office.module->CloseZoneTables();
        others.push_back(files);
    }

    addresstest::SheetStandIn copy;
    copy.Place(1);
    FloorSheet boxes(&copy);
    const FloorSheet::Column working = FloorSheet::ColumnOf(&copy, 0);
    const FloorSheet::Column shown = FloorSheet::ColumnOf(&copy, edition);
    std::vector<FloorSheet::Column> columns;
    for (const EditionFiles& files : others)
        columns.push_back(FloorSheet::ColumnOf(&copy, files.column));
    const auto floor = [&] {
        boxes.otCode->setText(u"1100"_s);
        for (int i = 0; i < 5; ++i)
            boxes.streets[size_t(i)]->setText(streets[i]);
        for (QWidget* group : boxes.groups)
            group->show();
        FloorSheet::Write(working, accepted);
        FloorSheet::Write(shown, accepted);
        for (size_t i = 0; i < others.size(); ++i) {
            ZoneValues v;
            if (!FloorOtherPeriod(others[i], 94, 1100, 1, accepted, &v))
                return false;
            FloorSheet::Write(columns[i], v);
        }
        // The streets take their colours once the sheet's record holds a block.
        for (int n = 1; n <= 6 && !Core().CurFyaa.image.Get(FyaaLayout::OTCode).isEmpty(); ++n) {
            QLabel* label = boxes.labels[n - 1];
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, flags[size_t(3 + n)] ? Qt::blue : Qt::black);
            label->setPalette(p);
        }
        return true;
    };
    if (!floor() || !SameSheet(&sheet, &copy))
        return state.SkipWithError("the floor's sheet shows other values");
    Alternate(state, program, floor);
}
BENCHMARK(GetOTAfterOK)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
