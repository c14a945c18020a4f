// A declaration's property description from one saved dwelling sheet (one drop on the memo):
// the act's ΦΥΑΑ table opened, the row found by its key and loaded, the sentence and the owners'
// total made; beside a floor that reads the row's image by a prepared key query straight from
// SQLite and writes the dwelling's sentence from the fields it needs, the two results checked
// equal first.

#include <QStringList>
#include <benchmark/benchmark.h>
#include <optional>

#include "BenchAct.h"
#include "Floor.h"
#include "core/common/Common.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "declarations/descriptions/PropertyDescription.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Paths.h"
#include "platform/record/RecordImage.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// A dwelling on a corner of six streets, two owners of half each; its AA.
std::optional<qint32> SaveSampleDwelling() {
    using namespace FyaaLayout;
    FyaaRecord& rec = Core().CurFyaa;
    rec.Clear();
    rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Γ ΟΡΟΦΟΥ"_s;
    RecordImage& image = rec.image;
    image.Set(LocationPlaceName(3), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ ΜΕ ΜΑΚΡΥ ΟΝΟΜΑ"_s);
    image.Set(Odos1, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ"_s);
    image.Set(Number, u"124"_s);
    for (int i = 2; i <= 6; ++i)
        image.Set(Odos(i), u"ΠΑΡΟΔΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ %1"_s.arg(i));
    image.Set(Fyaa1::ed107, u"85,00"_s);
    image.Set(Fyaa1::ed107Line, u"85,00"_s);
    FillSampleOwners(image);
    for (int n = 0; n < 2; ++n)
        image.Set(At(Persons + SheetPerson::Size * n, SheetPerson::AxiaMeridioy), u"63.240,00"_s);
    OfficeTable& t = Files().tblFYAA;
    if (!t.Open() || !t.Insert())
        return std::nullopt;
    SaveFyaaEntypo(t, 1);
    if (!t.Post())
        return std::nullopt;
    const qint32 aa = t.FieldByName(u"AA"_s).AsInteger();
    t.Close();
    return aa;
}

struct Described {
    QString paragraph;
    double value = 0;
    bool operator==(const Described&) const = default;
};

std::optional<Described> Program(const QString& item) {
    QStringList lines;
    Described d;
    if (!WritePropertyDescription(lines, item, d.value) || lines.size() != 1)
        return std::nullopt;
    d.paragraph = lines[0];
    return d;
}

// The row's image by its key, and the dwelling's sentence from the fields it names.
std::optional<Described> Floor(qint32 aa) {
    using namespace FyaaLayout;
    Sqlite db(OfficePath(Files().tblFYAA.TableName()));
    const QByteArray select =
        "SELECT Details FROM " + FyaaDef().name.toUtf8() + " WHERE EntType = ? AND AA = ?";
    Statement row(db, select.constData());
    if (!db.db() || !row.Ok())
        return std::nullopt;
    row.Bind(1, 1);
    row.Bind(2, aa);
    if (!row.Step())
        return std::nullopt;
    RecordImage image(Size);
    if (!image.Assign(row.Blob(0)))
        return std::nullopt;
    QString streets = image.Get(Odos1);
    for (int i = 2; i <= 6; ++i)
        streets += u'-' + image.Get(Odos(i));
    Described d;
    d.paragraph = u"Κατοικία  συνολικής επιφάνειας  "_s + image.Get(Fyaa1::ed107Line) +
                  u"  τ.μ. η οποία βρίσκεται στο Δήμο "_s + image.Get(LocationPlaceName(3)) +
                  u" επί της οδού "_s + image.Get(Odos1) + u' ' + image.Get(Number) +
                  u" στο οικοδομικό τετράγωνο που περικλείεται από  τις οδούς "_s + streets;
    for (int n = 0; n < PersonCount; ++n) {
        const QString v = image.Get(At(Persons + SheetPerson::Size * n, SheetPerson::AxiaMeridioy));
        if (!v.isEmpty())
            d.value += NumberOr(RemoveThousandSep(v), 0);
    }
    return d;
}

void DescriptionOfASheet(benchmark::State& state) {
    BenchAct act;
    const std::optional<qint32> aa = act.ready ? SaveSampleDwelling() : std::nullopt;
    if (!aa)
        return state.SkipWithError("the act or its sheet could not be made");
    const QString item = u"1.%1.ΔΙΑΜΕΡΙΣΜΑ Γ ΟΡΟΦΟΥ"_s.arg(*aa);
    const std::optional<Described> program = Program(item);
    if (!program || program != Floor(*aa))
        return state.SkipWithError("the floor describes the sheet otherwise");
    Alternate(
        state, [&] { return Program(item).has_value(); }, [&] { return Floor(*aa).has_value(); });
}

} // namespace

BENCHMARK(DescriptionOfASheet)->UseManualTime()->Unit(benchmark::kMillisecond);
