// The dwelling sheet (ΦΥΑΑ 1): its computation alone; the form's Calculate beside the bare
// computation that sets as many line edits; a saved sheet loaded into its form and shown, beside
// a copy of that window filled with the same texts; one off-screen cycle of its form (created,
// loaded, computed and written back); and the act's recalculation of 50, 500 and 5.000 saved
// sheets beside the least work that knows the same rows come out: the wait window shown, the
// three sheet tables read, each sheet computed and every text the recalculation writes
// compared with its image, and a row that would change written back in one transaction.
// Targets: the computation under 1 ms; Calculate within 3× of its floor; the recalculation of
// 50 sheets under 60 ms, linear in the number of sheets.

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLineEdit>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "OpenedBeside.h"
#include "PlainNumber.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Paths.h"
#include "platform/record/RecordImage.h"
#include "platform/table/Table.h"
#include "refdata/store/Editions.h"
#include "refdata/zone/ZonePriceOverrides.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"

using namespace Qt::StringLiterals;

namespace {

// The inputs of the worked example, as the bare computation takes them.
Fyaa1::Input ExampleInput() {
    Fyaa1::Input in;
    in.TZ = 1500;
    in.SE = 2;
    in.cb102 = in.cb121 = true;
    in.floors[Fyaa1::Second] = true;
    in.ed107 = 80;
    in.calcDate = u"2018/12/31"_s;
    in.adeiaDate = u"31/12/2004"_s;
    return in;
}

struct Office : BenchAct {
    int sheets = 0;

    Office() { TfiFYAA1::Register(); }

    // The act holds count saved sheets, each once saved through the form.
    bool Hold(int count) {
        if (!ready)
            return false;
        if (count == sheets)
            return true;
        FillSampleDwelling(Core().CurFyaa);
        {
            TfiFYAA1 form;
            form.RecordToForm();
            form.Calculate();
            form.FormToRecord();
        }
        const FyaaRecord saved = Core().CurFyaa;
        if (!HoldRows(Files().tblFYAA, count, [&](Table& t, int) {
                Core().CurFyaa = saved;
                SaveFyaaEntypo(t, 1);
            }))
            return false;
        sheets = count;
        return true;
    }
};

Office& TheOffice() {
    static Office office;
    return office;
}

void BM_Fyaa1Calculate(benchmark::State& state) {
    const Fyaa1::Input in = ExampleInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(Fyaa1::Calculate(in).ed128);
}
BENCHMARK(BM_Fyaa1Calculate)->Unit(benchmark::kMicrosecond);

// The line edits that one Calculate of the form writes: the 30 line boxes (101 to 128 with the
// SE, the age and the six area bands), the location's 8 working values, and per person the
// birth date, age, tenths, value and share value.
constexpr int kCalculatedEdits = 30 + 8 + 4 * 5;

// The number formatter over 300.000 amounts in cents, negatives among them, beside the plain
// formatter of the floors, checked to give the same texts first.
void BM_FormatNumber(benchmark::State& state) {
    std::mt19937_64 random(45);
    std::uniform_int_distribution<std::int64_t> cents(-99'999'999'999'99, 99'999'999'999'99);
    std::vector<double> values;
    for (int i = 0; i < 300'000; ++i)
        values.push_back(double(cents(random)) / 100);
    for (const double v : values) {
        if (PlainNumber(v, 2) != FormatNumber(v, 2))
            return state.SkipWithError("the floor's texts are not the program's");
    }
    const auto all = [&values](QString (*format)(double, int)) {
        qsizetype length = 0;
        for (const double v : values)
            length += format(v, 2).size();
        benchmark::DoNotOptimize(length);
        return length > 0;
    };
    Alternate(
        state, [&] { return all(&FormatNumber); }, [&] { return all(&PlainNumber); });
}
BENCHMARK(BM_FormatNumber)->UseManualTime()->Unit(benchmark::kMillisecond);

// The form's own Calculate on a loaded sheet, beside the bare computation that writes its
// results into as many line edits.
void BM_Fyaa1FormCalculate(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    FillSampleDwelling(Core().CurFyaa);
    TfiFYAA1 form;
    form.RecordToForm();
    QWidget holder;
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < kCalculatedEdits; ++i)
        edits.push_back(new QLineEdit(&holder));
    const Fyaa1::Input in = ExampleInput();
    for (const double line : Fyaa1::Calculate(in).Lines()) {
        if (PlainNumber(line, 2) != FormatNumber(line, 2))
            return state.SkipWithError("the floor's texts are not the program's");
    }
    Alternate(
        state,
        [&] {
            form.Calculate();
            return true;
        },
        [&] {
            const Fyaa1::Result r = Fyaa1::Calculate(in);
            const std::array<double, 27> lines = r.Lines();
            for (int i = 0; i < kCalculatedEdits; ++i)
                edits[size_t(i)]->setText(PlainNumber(lines[size_t(i % 27)], 2));
            return r.ed128 > 0;
        });
}
BENCHMARK(BM_Fyaa1FormCalculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A saved sheet opened, beside a copy of its window given the same texts.
void BM_Fyaa1FormLoads(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    FillSampleDwelling(Core().CurFyaa);
    OpenedBesideCopy(state, [] {
        auto form = std::make_unique<TfiFYAA1>();
        form->RecordToForm();
        return form;
    });
}
BENCHMARK(BM_Fyaa1FormLoads)->UseManualTime()->Unit(benchmark::kMillisecond);

// Created hidden, loaded, computed and written back.
void BM_Fyaa1FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    for (auto _ : state) {
        FillSampleDwelling(Core().CurFyaa);
        TfiFYAA1 form;
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
    }
}
BENCHMARK(BM_Fyaa1FormCycle)->Unit(benchmark::kMillisecond);

// The saved image's bytes as its layout places them, read and compared plainly: a short string
// is its length byte then its characters (numbers and dates in ASCII, the same in code page
// 1253), an integer four bytes, low first.
class Stored {
public:
    explicit Stored(const QByteArray& bytes) : bytes_(bytes) {}

    QByteArrayView Text(int offset) const {
        return QByteArrayView(bytes_).sliced(offset + 1, quint8(bytes_[offset]));
    }
    // "1.234,5" as 1234,5; 0 when empty or not a number.
    double Number(int offset) const { return ValueOf(Text(offset)); }
    qint32 Int(int offset) const { return qFromLittleEndian<qint32>(bytes_.constData() + offset); }
    bool Flag(int offset) const { return bytes_[offset] != 0; }

    // The field as a clean write of text leaves it: the length, the characters, then zeros.
    bool Holds(int offset, int capacity, QStringView text) const {
        if (text.size() > capacity || quint8(bytes_[offset]) != text.size())
            return false;
        for (int i = 0; i < capacity; ++i) {
            const char16_t c = i < text.size() ? text[i].unicode() : u'\0';
            if (c > 0x7f || bytes_[offset + 1 + i] != char(c))
                return false;
        }
        return true;
    }
    // A copy of the text at from.
    bool HoldsCopy(int offset, int capacity, int from) const {
        const QByteArrayView text = Text(from);
        return text.size() <= capacity && Text(offset) == text &&
               std::all_of(bytes_.begin() + offset + 1 + text.size(),
                           bytes_.begin() + offset + 1 + capacity, [](char c) { return c == 0; });
    }
    bool HoldsFlag(BoolField f, bool on) const { return bytes_[f.offset] == char(on); }
    bool HoldsInt(Int32Field f, qint32 v) const { return Int(f.offset) == v; }

    static double ValueOf(QByteArrayView text) {
        std::string plain;
        for (const char c : text) {
            if (c != '.')
                plain += c == ',' ? '.' : c;
        }
        double v = 0;
        const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
        return error == std::errc() && end == plain.data() + plain.size() ? v : 0;
    }

private:
    const QByteArray& bytes_;
};

// A computed box's text: empty for 0, else the amount with its decimals less the zeros past the
// second; a whole box's digits alone.
QString BoxText(double value, int decimals) {
    if (value == 0)
        return {};
    QString text = PlainNumber(value, decimals);
    for (int cut = 0; cut < decimals - 2 && text.endsWith(u'0'); ++cut)
        text.chop(1);
    return text;
}
QString WholeText(double value) {
    return int(value) == 0 ? QString() : QString::number(int(value));
}

double Round2(double value) {
    return double(std::llround(value * 100)) / 100;
}

// A date of the digits at the given places, when it is one.
bool IsDate(QByteArrayView text, int year, int month, int day, char sep) {
    if (text.size() != 10 || text[year == 0 ? 4 : 2] != sep || text[year == 0 ? 7 : 5] != sep)
        return false;
    const auto number = [&](int at, int len) {
        int n = 0;
        for (int i = at; i < at + len; ++i)
            n = text[i] >= '0' && text[i] <= '9' ? n * 10 + text[i] - '0' : -1'000'000;
        return n;
    };
    return QDate::isValid(number(year, 4), number(month, 2), number(day, 2));
}

// The part of a usufruct at the usufructuary's age (up to each age), bare ownership the rest;
// both written out, as the tenths come out of them.
struct AgeShare {
    int upTo;
    double usufruct, bare;
};
constexpr AgeShare kAgeShares[] = {{20, 0.8, 0.2}, {30, 0.7, 0.3}, {40, 0.6, 0.4}, {50, 0.5, 0.5},
                                   {60, 0.4, 0.6}, {70, 0.3, 0.7}, {80, 0.2, 0.8}};

double OwnershipFactor(int kind, int age) {
    AgeShare share{0, 0.1, 0.9};
    for (const AgeShare& s : kAgeShares) {
        if (age <= s.upTo) {
            share = s;
            break;
        }
    }
    if (kind == 1 || kind == 2) // bare ownership, usufruct: by the age, none without one
        return age <= 0 ? 1.0 : kind == 1 ? share.bare : share.usufruct;
    return kind == 3 || kind == 4 ? kAgeShares[0].usufruct : 1.0; // a legal person's usufruct
}

constexpr int kYear = 2018, kMonth = 12, kDay = 31;

// Each person's slot as the recalculation leaves it for the sheet's value: the kind, the birth
// date kept by a kind with an age, the running year of age at the date, the usufruct tenths,
// the value and the share's value. False for a slot the register would refresh.
bool HoldsPersons(const Stored& s, double value) {
    using namespace FyaaLayout;
    for (int n = 0; n < PersonCount; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        if (s.Int(slot + SheetPerson::Code.offset) != 0)
            return false;
        const qint32 stored = s.Int(slot + SheetPerson::Kyriotita.offset);
        const int kind = stored >= 0 && stored <= 4 ? stored : 0;
        const bool withAge = kind == 1 || kind == 2;
        const QByteArrayView birth = s.Text(slot + SheetPerson::EpikDate.offset);
        const bool born = withAge && IsDate(birth, 0, 5, 8, '/');
        int age = 0;
        if (born) {
            const auto digits = [&](int at, int len) { return birth.sliced(at, len).toInt(); };
            age = std::max(0, kYear - digits(0, 4));
            if (age > 0 &&
                (kMonth > digits(5, 2) || (kMonth == digits(5, 2) && kDay > digits(8, 2))))
                ++age;
        }
        const double factor = OwnershipFactor(kind, age);
        const int tenths = kind == 0 || (withAge && age <= 0) ? 0 : int(std::lround(factor * 10));
        const double pososto = s.Number(slot + SheetPerson::Pososto.offset);
        const double axia = pososto > 0 ? Round2(value) : 0.0;
        const double share = Round2(Round2(axia * pososto / 100) * factor);
        if (!s.HoldsInt(At(slot, SheetPerson::Kyriotita), kind) ||
            !s.Holds(slot + SheetPerson::EpikDate.offset, SheetPerson::EpikDate.capacity,
                     born ? QString::fromLatin1(birth) : QString()) ||
            !s.HoldsInt(At(slot, SheetPerson::Age), age) ||
            !s.HoldsInt(At(slot, SheetPerson::EpikDekata), tenths) ||
            !s.Holds(slot + SheetPerson::Axia.offset, NumberTextField::capacity,
                     BoxText(axia, 2)) ||
            !s.Holds(slot + SheetPerson::AxiaMeridioy.offset, NumberTextField::capacity,
                     BoxText(share, 2)))
            return false;
    }
    return true;
}

// The least work that knows a saved dwelling sheet's row comes out of the recalculation as it
// is: its inputs read from the image, computed, and every text the recalculation writes
// compared with the image's: the date, the zone's working values of the date's edition, each
// line, band, age and stage box, and each person's values. False where it would change, or
// where the program would do more than this reproduces (a dated zone-price correction, a block
// without a zone price, a person refreshed from the register, a text too long for its box).
bool FloorRecalcDwelling(qint32 kind, const RecordImage& image) {
    namespace L = FyaaLayout;
    namespace F = FyaaLayout::Fyaa1;
    const QString date = u"2018/12/31"_s;
    if (kind != 1 || image.size() != L::Size)
        return false;
    const Stored s(image.bytes());
    if (!s.Holds(L::AxiesCalcDate.offset, L::AxiesCalcDate.capacity, date))
        return false;

    size_t edition = 0;
    while (edition + 1 < kZoneEditions.size() &&
           date > QStringView(kZoneEditions[edition].lastDate))
        ++edition;
    const QString zone = image.Get(L::ZoneHistory(int(edition), 0));
    const int municipality = image.Get(L::DimosCode).trimmed().toInt();
    for (const ZonePriceOverride& o : ZonePriceOverrides()) {
        if (o.Edition == kZoneEditions[edition].year && o.DimCode == municipality &&
            zone == QString::fromUtf8(o.Zone))
            return false;
    }
    // Zone, zone price, SE, SAO, SAO price, SO, TO, K; the names copied as they are.
    constexpr int kZoneDecimals[L::EditionBoxes] = {-1, 0, 3, -1, 4, 3, 3, 2};
    double working[L::EditionBoxes] = {};
    for (int b = 0; b < L::EditionBoxes; ++b) {
        const int from = L::ZoneHistory(int(edition), b).offset;
        if (kZoneDecimals[b] < 0) {
            if (!s.HoldsCopy(L::Working(b).offset, NumberTextField::capacity, from))
                return false;
            continue;
        }
        const QString text = BoxText(s.Number(from), kZoneDecimals[b]);
        working[b] = Stored::ValueOf(text.toLatin1());
        if (!s.Holds(L::Working(b).offset, NumberTextField::capacity, text))
            return false;
    }
    if (!s.Text(L::OTCode.offset).isEmpty() && (zone.trimmed().isEmpty() || working[1] <= 0))
        return false;

    Fyaa1::Input in;
    in.TZ = working[1];
    in.SE = working[2];
    in.TSAO = working[4];
    in.calcDate = date;
    const QByteArrayView permit = s.Text(L::AdeiaDate.offset);
    if (IsDate(permit, 6, 3, 0, '/'))
        in.adeiaDate = QString::fromLatin1(permit);
    const std::pair<BoolField, bool*> ticks[] = {
        {F::cb102, &in.cb102}, {F::cb103, &in.cb103}, {F::cb104, &in.cb104}, {F::cb105, &in.cb105},
        {F::cb108, &in.cb108}, {F::cb116, &in.cb116}, {F::cb117, &in.cb117}, {F::cb118, &in.cb118},
        {F::cb119, &in.cb119}, {F::cb121, &in.cb121}, {F::cb122, &in.cb122}, {F::cb123, &in.cb123},
        {F::cb124, &in.cb124}, {F::cb125, &in.cb125}, {F::cb126, &in.cb126}, {F::cb127, &in.cb127}};
    for (const auto& [field, tick] : ticks)
        *tick = s.Flag(field.offset);
    const BoolField floors[Fyaa1::FloorCount] = {F::cbYpogeio, F::cbIsogeio, F::cbA, F::cbB,
                                                 F::cbC,       F::cbD,       F::cbE, F::cbST};
    for (int i = 0; i < Fyaa1::FloorCount; ++i)
        in.floors[size_t(i)] = s.Flag(floors[i].offset);
    const BoolField stages[Fyaa1::StageCount] = {F::cbApop1, F::cbApop2, F::cbApop3, F::cbApop4,
                                                 F::cbApop5};
    for (int i = 0; i < Fyaa1::StageCount; ++i)
        in.stages[size_t(i)] = s.Flag(stages[i].offset);
    in.ed107 = s.Number(F::ed107.offset);
    in.edMikti = s.Number(F::edMikti.offset);
    in.edTotalSurf = s.Number(F::edTotalSurf.offset);
    in.ed118 = s.Number(F::ed118.offset);
    const Fyaa1::Result r = Fyaa1::Calculate(in);

    struct Line {
        NumberTextField field;
        double value;
        int decimals; // -1: a whole number
    };
    const Line lines[] = {{F::ed101, r.ed101, -1},
                          {F::ed102, r.ed102, 2},
                          {F::ed103, r.ed103, 2},
                          {F::ed104, r.ed104, 2},
                          {F::ed105, r.ed105, 2},
                          {F::edSE1, r.edSE1, 3},
                          {F::ed106, r.ed106, 2},
                          {F::ed107, r.ed107, 3},
                          {F::ed107Line, r.ed107, 3},
                          {F::ed108, r.ed108, 2},
                          {F::ed109, r.bandValues[0], 2},
                          {F::ed110, r.bandValues[1], 2},
                          {F::ed111, r.bandValues[2], 2},
                          {F::ed112, r.bandValues[3], 2},
                          {F::ed113, r.bandValues[4], 2},
                          {F::ed114, r.bandValues[5], 2},
                          {F::edPalaiotita, double(r.palaiotita), -1},
                          {F::edPalaiotitaLine, double(r.palaiotita), -1},
                          {F::ed115, r.ed115, 2},
                          {F::ed116, r.ed116, 2},
                          {F::ed117, r.ed117, 2},
                          {F::ed118, r.ed118, 2},
                          {F::ed118Line, r.ed118, 2},
                          {F::ed119, r.ed119, 2},
                          {F::ed120, r.ed120, 2},
                          {F::ed121, r.ed121, 2},
                          {F::ed122, r.ed122, 2},
                          {F::ed123, r.ed123, 2},
                          {F::ed124, r.ed124, 2},
                          {F::ed125, r.ed125, 2},
                          {F::ed126, r.ed126, 2},
                          {F::ed127, r.ed127, 2},
                          {F::ed128, r.ed128, 2}};
    for (const Line& line : lines) {
        const QString text =
            line.decimals < 0 ? WholeText(line.value) : BoxText(line.value, line.decimals);
        if (!s.Holds(line.field.offset, NumberTextField::capacity, text))
            return false;
    }
    const BoolField bands[Fyaa1::BandCount] = {F::cb109, F::cb110, F::cb111,
                                               F::cb112, F::cb113, F::cb114};
    for (int i = 0; i < Fyaa1::BandCount; ++i) {
        if (!s.HoldsFlag(bands[i], r.bands[size_t(i)]))
            return false;
    }
    for (int i = 0; i < Fyaa1::StageCount; ++i) {
        if (!s.HoldsFlag(stages[i], r.stages[size_t(i)]))
            return false;
    }
    return HoldsPersons(s, r.ed128);
}

bool FloorRecalc(int count) {
    return FloorRecalcRows(count, &FloorRecalcDwelling);
}

void BM_RecalcActSheets(benchmark::State& state) {
    const int count = int(state.range(0));
    if (!TheOffice().Hold(count))
        return state.SkipWithError("no office");
    RecalcActBeside(state, count, [&] { return FloorRecalc(count); });
}
BENCHMARK(BM_RecalcActSheets)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace
