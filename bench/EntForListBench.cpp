// The declarations list's index panel rebuilt on a row change, in an act of 200 transfers of
// four buyers and a seller each, all in a parties register of 1.000: what the user waits for
// between pressing Down and seeing the row's title, value and five parties. Beside its floor:
// the row's image read by its key, the five parties' four fields read from the register by code,
// and the same texts set on the same labels of a second list.
// Target: under 20 ms.

#include <QLabel>
#include <QTableWidget>
#include <array>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "BenchRegister.h"
#include "Floor.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "declarations/list/EntForList.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;
namespace L = FmaLayout;
namespace P = FmaParty;

namespace {

constexpr int kRows = 200;
constexpr int kParties = 1000;

// Row i: buyers 1 to 4 and seller 1 from the register, each with stored names the register's
// refresh replaces.
void WriteTransfer(Table& t, int i) {
    FmaRecord& rec = Core().CurFma;
    rec.Clear();
    rec.EntypoDescr = u"ΜΕΤΑΒΙΒΑΣΗ %1"_s.arg(i);
    const int starts[] = {L::Buyer(1), L::Buyer(2), L::Buyer(3), L::Buyer(4), L::Seller(1)};
    for (int k = 0; k < 5; ++k) {
        rec.image.Set(At(starts[k], P::Code), 1 + (i * 5 + k) % kParties);
        rec.image.Set(At(starts[k], P::BigName), u"ΠΑΛΙΟ"_s);
        rec.image.Set(At(starts[k], P::PK), u"20"_s);
    }
    rec.image.Set(L::AxiaPosost, u"%1.000,00"_s.arg(100 + i));
    SaveFmaEntypo(t);
}

// The labels a list shows its index panel in.
struct Shown {
    explicit Shown(QWidget* list) {
        title = FindByName<QLabel>(list, u"pnTitle"_s);
        caption = FindByName<QLabel>(list, u"lbAxia"_s);
        value = FindByName<QLabel>(list, u"lbTAxia"_s);
        axia = FindByName<QWidget>(list, u"pnAxia"_s);
        const char16_t* fields[] = {u"AFM", u"BigName", u"Name", u"FName"};
        for (int n = 0; n < 5; ++n) {
            panels[n] = FindByName<QWidget>(list, u"pnYpox%1"_s.arg(n + 1));
            titles[n] = FindByName<QLabel>(list, u"lbYpoxreos%1"_s.arg(n + 1));
            for (int f = 0; f < 4; ++f)
                values[n][f] = FindByName<QLabel>(
                    list, u"lbPn%1%2"_s.arg(n + 1).arg(QString::fromUtf16(fields[f])));
        }
    }
    QStringList Texts() const {
        QStringList texts{title->text(), caption->text(), value->text(),
                          axia->isHidden() ? u"-"_s : u"+"_s};
        for (int n = 0; n < 5; ++n) {
            texts << (panels[n]->isHidden() ? u"-"_s : titles[n]->text());
            for (int f = 0; f < 4 && !panels[n]->isHidden(); ++f)
                texts << values[n][f]->text();
        }
        return texts;
    }
    QLabel *title, *caption, *value;
    QWidget* axia;
    std::array<QWidget*, 5> panels;
    std::array<QLabel*, 5> titles;
    std::array<std::array<QLabel*, 4>, 5> values;
};

QString PathOf(OfficeTable& t) {
    if (!t.Open())
        return {};
    const QString path = t.Path();
    t.Close();
    return path;
}

// The least work for the same panel: one keyed read of the row, one keyed read of each party
// with a code, the texts set.
class Floor {
public:
    Floor(Shown& shown)
        : shown_(shown), act_(PathOf(Files().tblFMA)), register_(PathOf(Files().tblCust)),
          row_(act_, "SELECT Details FROM fma WHERE InCode = ?"),
          party_(register_, "SELECT AFM, BigName, Name, FName FROM Custs WHERE Code = ?") {}
    bool Ok() const { return row_.Ok() && party_.Ok(); }

    bool Show(qint32 inCode) {
        row_.Reset();
        row_.Bind(1, inCode);
        if (!row_.Step())
            return false;
        RecordImage image(L::Size);
        image.Assign(row_.Blob(0));
        shown_.title->setText(u"Δήλωση Μεταβίβασης"_s);
        shown_.caption->setText(u"Συνολική αξία δήλωσης :"_s);
        shown_.value->setText(image.Get(L::AxiaPosost));
        shown_.axia->show();
        int k = 0;
        for (const auto& [first, noun] : {std::pair{L::Buyer(1), u"ος Αγοραστής"_s},
                                          std::pair{L::Seller(1), u"ος Πωλητής"_s}}) {
            int count = 0;
            for (int i = 0; i < 4 && k < 5; ++i) {
                const qint32 code = image.Get(At(first + P::Size * i, P::Code));
                if (code <= 0)
                    continue;
                party_.Reset();
                party_.Bind(1, code);
                if (!party_.Step())
                    return false;
                shown_.titles[k]->setText(QString::number(++count) + noun);
                for (int f = 0; f < 4; ++f)
                    shown_.values[k][f]->setText(party_.Text(f));
                shown_.panels[k++]->show();
            }
        }
        for (; k < 5; ++k)
            shown_.panels[k]->hide();
        return true;
    }

private:
    Shown& shown_;
    Sqlite act_, register_;
    Statement row_, party_;
};

void BM_EntForListRowChange(benchmark::State& state) {
    // Once: the benchmark runs this function again to size its rounds.
    static BenchAct act;
    static const bool filled =
        act.ready && FillParties(kParties) &&
        HoldRows(Files().tblFMA, kRows, [](Table& t, int i) { WriteTransfer(t, i); });
    if (!filled)
        return state.SkipWithError("the act's transfers were not written");
    TfiEntForList list, floorList;
    auto* grid = FindByName<QTableWidget>(&list, u"grListEntFor"_s);
    if (grid->rowCount() != kRows)
        return state.SkipWithError("the list does not hold the act's rows");
    Shown program(&list), floorShown(&floorList);
    Floor floor(floorShown);
    if (!floor.Ok())
        return state.SkipWithError("the floor cannot read the tables");
    const auto codeAt = [grid](int row) { return grid->item(row, 0)->data(Qt::UserRole).toInt(); };
    for (int row : {1, 57, 199, 0}) {
        grid->selectRow(row);
        if (!floor.Show(codeAt(row)) || program.Texts() != floorShown.Texts())
            return state.SkipWithError("the floor does not show the list's panel");
    }
    int row = 0;
    Alternate(
        state,
        [&] {
            row = (row + 1) % kRows;
            const double took = Seconds([&] { grid->selectRow(row); });
            return Lap(took);
        },
        [&] { return floor.Show(codeAt(row)); });
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_EntForListRowChange)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
