// The dwelling sheet (ΦΥΑΑ 1): its computation alone, one off-screen cycle of its form as the
// act's recalculation runs it, and the recalculation of an act holding 50 saved sheets.
// Targets: under 1 ms, under 30 ms and under 1 s. Each runs by turns with its floor, checked
// first to give the same value: the lines' coefficients looked up and multiplied straight
// (FloorValue); for the form, that value's texts set into as many boxes; for a record, the
// inputs this data fills read from their fields and the value and the shares written back; for
// the act, those records read and written with SQLite's C API in one transaction.

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

#include "Floor.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"
#include "valuesheets/frame/PersonRules.h"

#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/RecalcActSheets.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"

using namespace Qt::StringLiterals;

namespace {

class Quiet : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    int Exec(QDialog&) override { return 0; }
};

// A placed and filled dwelling: the worked example with two owners.
void FillRecord(FyaaRecord& rec) {
    using namespace FyaaLayout;
    namespace F = FyaaLayout::Fyaa1;
    RecordImage& image = rec.image;
    rec.Clear();
    rec.EntType = 1;
    rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ"_s;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(ZoneHistory(1, 1), u"1.500"_s);
    image.Set(ZoneHistory(1, 2), u"2,000"_s);
    image.Set(ZoneHistory(1, 4), u"0,8"_s);
    image.Set(F::cb102, true);
    image.Set(F::cb121, true);
    image.Set(F::cbB, true);
    image.Set(F::ed107, u"80,00"_s);
    image.Set(F::edOrofos, u"2"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
    for (int n = 0; n < 2; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
        image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
    }
}

struct Office {
    QTemporaryDir dir;
    std::unique_ptr<TfiFiles> files;
    Quiet prompts;
    bool ready = false;

    Office() {
        SetOfficeFolder(dir.path());
        files = std::make_unique<TfiFiles>();
        SetPrompts(&prompts);
        RegisterWorkForm(u"acFyaa1"_s, [](QWidget* parent) { return new TfiFYAA1(parent); });
        QString error;
        NewActData data;
        data.descr = u"ΠΡΑΞΗ"_s;
        data.calcDate = u"2018/12/31"_s;
        ready = PrepareOfficeFolder() && EnsureCustsTable(&error) && CreateAct(data, &error) &&
                Fill(50);
    }
    ~Office() { SetPrompts(nullptr); }

    static bool Fill(int count) {
        OfficeTable& t = Files().tblFYAA;
        if (!t.Open())
            return false;
        for (int i = 0; i < count; ++i) {
            FillRecord(Core().CurFyaa);
            if (!t.Insert())
                return false;
            SaveFyaaEntypo(t, 1);
            if (!t.Post())
                return false;
        }
        t.Close();
        return true;
    }
};

Office& TheOffice() {
    static Office office;
    return office;
}

Fyaa1::Input WorkedExample() {
    Fyaa1::Input in;
    in.TZ = 1500;
    in.SE = 2;
    in.TSAO = 0.8;
    in.cb102 = in.cb121 = true;
    in.floors[Fyaa1::Second] = true;
    in.ed107 = 80;
    in.calcDate = u"2018/12/31"_s;
    in.adeiaDate = u"31/12/2004"_s;
    return in;
}

// "dd/mm/yyyy" or "yyyy/mm/dd" as {day, month, year}; zeros when it does not read.
std::array<int, 3> DateParts(const QString& date) {
    const QStringList p = date.split(u'/');
    if (p.size() != 3)
        return {0, 0, 0};
    return p[0].size() == 4 ? std::array<int, 3>{p[2].toInt(), p[1].toInt(), p[0].toInt()}
                            : std::array<int, 3>{p[0].toInt(), p[1].toInt(), p[2].toInt()};
}

// The sheet's lines, looked up and multiplied, each rounded as its box shows it.
struct FloorLines {
    std::array<double, 27> lines{};
    double value = 0;
};

FloorLines FloorValue(const Fyaa1::Input& in) {
    static constexpr double kFloor[4][8] = {{0.60, 0.90, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25},
                                            {0.60, 1.20, 1.10, 1.05, 1.10, 1.15, 1.20, 1.25},
                                            {0.60, 1.25, 1.15, 1.10, 1.10, 1.15, 1.20, 1.25},
                                            {0.60, 1.30, 1.20, 1.15, 1.15, 1.15, 1.20, 1.25}};
    static constexpr double kBand[6] = {1.05, 1.00, 1.05, 1.10, 1.20, 1.30};
    static constexpr double kStage[5][3] = {{0.65, 0.40, 0.30},
                                            {0.70, 0.50, 0.40},
                                            {0.75, 0.55, 0.45},
                                            {0.80, 0.65, 0.55},
                                            {0.85, 0.75, 0.70}};
    FloorLines f;
    auto& l = f.lines;
    const auto tick = [](bool on, double c) { return on ? c : 0.0; };
    l[0] = std::round(in.TZ);
    l[1] = tick(in.cb102, 1.00);
    l[2] = tick(in.cb103, 1.05);
    l[3] = tick(in.cb104, 0.80);
    l[4] = tick(in.cb105, 0.80);
    const double se = RoundTo(in.SE, 3);
    for (int floor = 0; floor < 8; ++floor) {
        if (in.floors[size_t(floor)]) {
            l[5] = kFloor[se < 1.5 ? 0 : se < 3 ? 1 : se < 5 ? 2 : 3][floor];
            break;
        }
    }
    l[6] = RoundTo(in.edMikti > 0 ? in.edMikti * 0.9 : in.ed107, 3);
    l[7] = tick(in.cb108, 0.90);
    const double area = in.edTotalSurf != 0.0 ? in.edTotalSurf : l[6];
    const int band = area <= 0     ? -1
                     : area <= 25  ? 0
                     : area <= 100 ? 1
                     : area <= 200 ? 2
                     : area <= 300 ? 3
                     : area <= 500 ? 4
                                   : 5;
    if (band >= 0)
        l[size_t(8 + band)] = kBand[band];
    const auto ref = DateParts(in.calcDate);
    const auto from = DateParts(in.adeiaDate);
    int years = from[2] == 0 ? 0 : ref[2] - from[2] - 2;
    const int months = ref[1] - from[1];
    if (months > 6 || (months == 6 && ref[0] > from[0]))
        ++years;
    else if (-months > 6 || (-months == 6 && from[0] > ref[0]))
        --years;
    years = std::max(years, 0);
    l[14] = years <= 0    ? 0
            : years <= 5  ? 0.90
            : years <= 10 ? 0.80
            : years <= 15 ? 0.75
            : years <= 20 ? 0.70
            : years <= 25 ? 0.65
                          : 0.60;
    l[15] = tick(in.cb116, 0.80);
    l[16] = tick(in.cb117, 0.75);
    l[17] = in.cb118 ? RoundTo(in.ed118, 2) : 0.0;
    l[18] = tick(in.cb119, 1.00);
    if (!in.cb119 && in.TSAO > 0) {
        const double tsao = RoundTo(in.TSAO, 4);
        for (int stage = 0; stage < 5; ++stage) {
            if (in.stages[size_t(stage)])
                l[19] = kStage[stage][tsao <= 0.400001 ? 0 : tsao <= 1.00001 ? 1 : 2];
        }
    }
    if (l[19] > 0)
        l[14] = 0;
    l[20] = tick(in.cb121, 1.00);
    l[21] = tick(in.cb122, 0.95);
    l[22] = tick(in.cb123, 0.70);
    l[23] = tick(in.cb124, 0.80);
    l[24] = tick(in.cb125, 0.95);
    l[25] = tick(in.cb126, 0.90);
    l[26] = tick(in.cb127, 0.90);
    double product = 1;
    for (const double v : l) {
        if (v != 0.0) // exact: an empty line is 0
            product *= v;
    }
    f.value = product == 1.0 ? 0.0 : RoundTo(product, 2);
    return f;
}

void BM_Fyaa1Calculate(benchmark::State& state) {
    const Fyaa1::Input in = WorkedExample();
    const Fyaa1::Result r = Fyaa1::Calculate(in);
    const FloorLines f = FloorValue(in);
    if (r.ed128 != f.value || r.Lines() != f.lines) // exact: both round each line alike
        return state.SkipWithError("the floor computes another value");
    Alternate(
        state, [&] { return Fyaa1::Calculate(in).ed128 > 0; },
        [&] { return FloorValue(in).value > 0; });
}
BENCHMARK(BM_Fyaa1Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The form's result boxes, in line order, then the value.
const char* const kResultBoxes[] = {"ed101", "ed102", "ed103", "ed104", "ed105", "ed106", "ed107",
                                    "ed108", "ed109", "ed110", "ed111", "ed112", "ed113", "ed114",
                                    "ed115", "ed116", "ed117", "ed118", "ed119", "ed120", "ed121",
                                    "ed122", "ed123", "ed124", "ed125", "ed126", "ed127", "ed128"};

// The form's own Calculate on a loaded sheet. The floor: the value computed and its lines'
// texts set into as many boxes.
void BM_Fyaa1FormCalculate(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    FillRecord(Core().CurFyaa);
    TfiFYAA1 form;
    form.RecordToForm();
    form.Calculate();
    const Fyaa1::Input in = WorkedExample();
    std::vector<std::unique_ptr<QLineEdit>> boxes;
    for (size_t i = 0; i < std::size(kResultBoxes); ++i)
        boxes.push_back(std::make_unique<QLineEdit>());
    const auto floor = [&] {
        const FloorLines f = FloorValue(in);
        for (size_t i = 0; i < f.lines.size(); ++i)
            boxes[i]->setText(f.lines[i] == 0.0 ? QString()
                                                : FormatNumber(f.lines[i], i == 0 ? 0 : 2));
        boxes.back()->setText(FormatNumber(f.value, 2));
        return true;
    };
    floor();
    const auto* value = FindByName<QLineEdit>(&form, u"ed128"_s);
    if (!value || value->text() != boxes.back()->text())
        return state.SkipWithError("the floor shows another value");
    Alternate(
        state,
        [&] {
            form.Calculate();
            return true;
        },
        floor);
}
BENCHMARK(BM_Fyaa1FormCalculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the recalculation keeps of a sheet: its value and its persons' shares.
QStringList Kept(const RecordImage& image) {
    namespace L = FyaaLayout;
    QStringList kept{image.Get(L::Fyaa1::ed128)};
    for (int n = 0; n < L::PersonCount; ++n)
        kept << image.Get(At(L::Persons + SheetPerson::Size * n, SheetPerson::AxiaMeridioy));
    return kept;
}

// A stored number's text: "." between thousands, "," before the decimals.
double Number(QString text) {
    double v = 0;
    return ParseNumber(text.remove(u'.'), &v) ? v : 0;
}

// The floor of a sheet's recalculation on its record: the inputs this data fills read from
// their fields, the value computed, it and the shares written back.
void FloorRecalc(RecordImage& image, const QString& calcDate) {
    namespace L = FyaaLayout;
    namespace F = FyaaLayout::Fyaa1;
    Fyaa1::Input in;
    const int edition = calcDate < u"2015/05/21"_s ? 0 : calcDate <= u"2018/12/31"_s ? 1 : 2;
    in.TZ = Number(image.Get(L::ZoneHistory(edition, 1)));
    in.SE = Number(image.Get(L::ZoneHistory(edition, 2)));
    in.TSAO = Number(image.Get(L::ZoneHistory(edition, 4)));
    in.cb102 = image.Get(F::cb102);
    in.cb121 = image.Get(F::cb121);
    const int floor = int(Number(image.Get(F::edOrofos)));
    in.floors[size_t(floor == 99 ? 0 : std::min(floor, 6) + 1)] = true;
    in.ed107 = Number(image.Get(F::ed107));
    in.calcDate = calcDate;
    in.adeiaDate = image.Get(L::AdeiaDate);
    const double value = FloorValue(in).value;
    image.Set(F::ed128, FormatNumber(value, 2));
    const auto ref = DateParts(calcDate);
    for (int n = 0; n < L::PersonCount; ++n) {
        const int slot = L::Persons + SheetPerson::Size * n;
        const QString share = image.Get(At(slot, SheetPerson::Pososto));
        if (share.isEmpty())
            continue;
        const auto born = DateParts(image.Get(At(slot, SheetPerson::EpikDate)));
        const int age =
            born[2] == 0
                ? 0
                : ref[2] - born[2] - (ref[1] < born[1] || (ref[1] == born[1] && ref[0] < born[0]));
        const PersonRules::Values v = PersonRules::ShareValues(
            value, Number(share), image.Get(At(slot, SheetPerson::Kyriotita)), age);
        image.Set(At(slot, SheetPerson::AxiaMeridioy), FormatNumber(v.axiaMeridioy, 2));
    }
}

// Created hidden, loaded, computed and written back, as the recalculation does per sheet.
void BM_Fyaa1FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    const QString calcDate = Core().CurPraxi.AxiesCalcDate();
    const auto cycle = [] {
        FillRecord(Core().CurFyaa);
        TfiFYAA1 form;
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
        return true;
    };
    FyaaRecord floorRecord;
    const auto floor = [&] {
        FillRecord(floorRecord);
        FloorRecalc(floorRecord.image, calcDate);
        return true;
    };
    cycle();
    floor();
    if (Kept(Core().CurFyaa.image) != Kept(floorRecord.image))
        return state.SkipWithError("the floor keeps another value");
    Alternate(state, cycle, floor);
}
BENCHMARK(BM_Fyaa1FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The act's sheets as they are stored, by key.
std::vector<std::pair<qint64, QByteArray>> StoredSheets(Sqlite& db) {
    std::vector<std::pair<qint64, QByteArray>> rows;
    Statement q(db, "SELECT AA, Details FROM FYAA WHERE EntType = 1 ORDER BY AA");
    while (q.Step())
        rows.emplace_back(q.Int(0), q.Blob(1));
    return rows;
}

bool FloorRecalcAct(Sqlite& db, const QString& calcDate) {
    if (!db.Exec("BEGIN IMMEDIATE"))
        return false;
    Statement write(db, "UPDATE FYAA SET Details = ? WHERE EntType = 1 AND AA = ?");
    RecordImage image(FyaaLayout::Size);
    for (const auto& [aa, details] : StoredSheets(db)) {
        image.Assign(details);
        FloorRecalc(image, calcDate);
        write.Reset();
        write.Bind(1, image.bytes());
        write.Bind(2, aa);
        if (!write.Done())
            return db.Exec("ROLLBACK") && false;
    }
    write.Reset();
    return db.Exec("COMMIT");
}

void BM_RecalcAct50Sheets(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    const QString calcDate = Core().CurPraxi.AxiesCalcDate();
    const auto recalc = [] { return RecalcActSheets().Saved == 50; };
    Sqlite db(OfficePath(Files().tblFYAA.TableName()));
    const auto kept = [&] {
        QList<QStringList> all;
        RecordImage image(FyaaLayout::Size);
        for (const auto& row : StoredSheets(db)) {
            image.Assign(row.second);
            all << Kept(image);
        }
        return all;
    };
    if (!recalc())
        return state.SkipWithError("not every sheet was recalculated");
    const QList<QStringList> program = kept();
    if (!FloorRecalcAct(db, calcDate) || kept() != program || program.size() != 50)
        return state.SkipWithError("the floor keeps other values");
    Alternate(state, recalc, [&] { return FloorRecalcAct(db, calcDate); });
}
BENCHMARK(BM_RecalcAct50Sheets)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
