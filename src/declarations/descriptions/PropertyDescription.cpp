/*
 * Turns a saved property sheet of the act into one descriptive sentence and the sum of its owners'
 * values. WritePropertyDescription parses the item and loads the sheet into the shared record of
 * its family. It takes the noun, area, pronoun, place, street and surroundings from that family's
 * Pieces function and joins them in Sentence, while OwnersTotal adds up the owners' value boxes.
 * PropertyAreaFigure reads the shared CurKapa record, so it gives a Κ sheet's area only after that
 * sheet is loaded, which KapaPieces relies on.
 */
#include "PropertyDescription.h"

#include <initializer_list>
#include <optional>

#include "core/common/Common.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KindNames.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/Real48.h"
#include "valuesheets/list/SavedSheets.h"

using namespace Qt::StringLiterals;

namespace {

// A box's number as stored ("1.234,50"): its thousands dots dropped; empty (or not a number)
// is 0.
double BoxNumber(const QString& text) {
    return NumberOr(RemoveThousandSep(text), 0);
}

// The owners' values of count person slots from first; the total is a 6-byte real, rounded so
// after each owner.
double OwnersTotal(const RecordImage& image, int first, int count) {
    double total = 0;
    for (int n = 0; n < count; ++n) {
        // Owner slot n starts n × SheetPerson::Size after first, and its AxiaMeridioy box lies
        // within it; empty boxes are skipped, so unused slots add nothing.
        const QString text =
            image.Get(At(first + SheetPerson::Size * n, SheetPerson::AxiaMeridioy));
        if (!text.isEmpty())
            total = AsReal48(total + BoxNumber(text));
    }
    return total;
}

// The pieces of the sentence. A noun of a ΦΥΑΑ or land sheet ends in a blank, a Κ noun
// (but the industrial building's) does not; the sentence keeps those blanks.
struct Pieces {
    QString noun;
    QString area;
    // This is the default pronoun; kind 3 in FyaaPieces, AaghsPieces and the car-park half of Κ
    // kind 14 replace it.
    QString pronoun = u" η οποία"_s;
    QString place;
    QString street;
    QString around;
};

// The kind picks the noun and the box that holds the area, and any kind other than 1 to 4 takes
// the parking noun. For kind 3, cb314 is tested before cb315, so with both ticked the air-rights
// noun wins; it is built from edTEp, or from edIsog when edTEp is empty, and its area gets a
// prefix.
Pieces FyaaPieces(qint32 kind, const RecordImage& image) {
    namespace F = FyaaLayout;
    Pieces p;
    switch (kind) {
    case 1:
        p.noun = u"Κατοικία "_s;
        p.area = image.Get(F::Fyaa1::ed107Line);
        break;
    case 2:
        p.noun = u"Επαγγελματική στέγη "_s;
        p.area = image.Get(F::Fyaa2::edEpifania);
        break;
    case 3: {
        namespace P = F::Fyaa3;
        p.noun = u"Οικόπεδο "_s;
        p.area = image.Get(P::edEpifania);
        p.pronoun = u" το οποίο"_s;
        if (image.Get(P::cb314)) {
            QString building = image.Get(P::edTEp);
            if (building.isEmpty())
                building = image.Get(P::edIsog);
            p.noun = u"Αέρας οικοπέδου που αντιστοιχεί σε "_s + building +
                     u"τ.μ. μελλοντικής επιφάνειας κτίσματος "_s;
            p.area = u" (οικοπέδου) "_s + p.area;
        } else if (image.Get(P::cb315)) {
            p.noun = u"Υπόλοιπο οικοπέδου μέχρι εξάντλησης του Σ.Δ. "_s;
        }
        break;
    }
    case 4:
        p.noun = u"Αποθήκη "_s;
        p.area = image.Get(F::Fyaa4::ed407);
        break;
    default:
        p.noun = u"Θέση Στάθμευσης "_s;
        p.area = image.Get(F::Fyaa5::ed505);
        break;
    }
    p.place = image.Get(F::LocationPlaceName(3));
    // The street and its number whole, as the sheet reloads them.
    p.street = image.Get(F::Odos1) + u' ' + image.Get(F::Number);
    // Odos1 and Odos(2) to Odos(6) always give six parts and five hyphens, so around is never
    // empty here ("-----" when all are blank) and Sentence always adds the block clause for a ΦΥΑΑ
    // sheet.
    QStringList streets{image.Get(F::Odos1)};
    for (int i = 2; i <= 6; ++i)
        streets << image.Get(F::Odos(i));
    p.around = streets.join(u'-'); // empty streets keep their hyphens
    return p;
}

Pieces KapaPieces(qint32 kind, const RecordImage& image) {
    Pieces p;
    p.noun = KapaKindDescrNames[kind];
    if (kind == 14) {
        // "industrial building / car park": the half the sheet was filled in for.
        const qsizetype slash = p.noun.indexOf(u'/');
        if (!image.Get(KapaLayout::K4::ed407).isEmpty()) {
            p.noun = p.noun.mid(slash + 1).trimmed();
            p.pronoun = u" ο οποίος"_s;
        } else {
            p.noun = p.noun.left(slash);
        }
    }
    // Reads CurKapa, which LoadSavedSheet has just filled with this sheet, and formats the figure
    // to two decimals.
    p.area = FormatNumber(PropertyAreaFigure(kind), 2);
    p.place = image.Get(KapaLayout::DimDiam);
    p.street = image.Get(KapaLayout::Thesi);
    p.around = image.Get(KapaLayout::Dromos);
    return p;
}

Pieces AaghsPieces(const RecordImage& image) {
    Pieces p;
    p.noun = u"Αγροτεμάχιο "_s;
    p.area = image.Get(AaghsLayout::ed201);
    p.pronoun = u" το οποίο"_s;
    p.place = image.Get(AaghsLayout::DimDiam);
    p.street = image.Get(AaghsLayout::Thesi);
    p.around = image.Get(AaghsLayout::Adress);
    return p;
}

QString Sentence(SheetFamily family, const Pieces& p) {
    QString s = p.noun + u' ' + u"συνολικής επιφάνειας "_s + u' ' + p.area + u' ' + u" τ.μ."_s +
                p.pronoun + u" βρίσκεται στο Δήμο "_s + p.place;
    s += (family == SheetFamily::Fyaa ? u" επί της οδού "_s : u" στη θέση "_s) + p.street;
    // Empty surroundings close the sentence with a period; land sheets add an address clause and a
    // period; the other families end on the street list with no period.
    if (p.around.isEmpty())
        s += u'.';
    else if (family == SheetFamily::Aaghs)
        s += u" στη διεύθυνση "_s + p.around + u'.';
    else
        s += u" στο οικοδομικό τετράγωνο που περικλείεται από  τις οδούς "_s + p.around;
    return s;
}

// "kind.AA.descr" into kind and AA; false when either is not a whole number.
bool ParseItem(const QString& item, qint32* kind, qint32* aa) {
    // Dots past the second belong to the description and are ignored: "2.5.A.B" gives kind 2 and
    // AA 5, while "2.x.A" fails.
    const QStringList parts = item.split(u'.');
    if (parts.size() < 3)
        return false;
    bool okKind = false, okAA = false;
    *kind = parts[0].toInt(&okKind);
    *aa = parts[1].toInt(&okAA);
    return okKind && okAA;
}

} // namespace

bool WritePropertyDescription(QStringList& lines, const QString& item, double& value) {
    // Cleared first, so every false return leaves value at 0.
    value = 0;
    qint32 kind = 0, aa = 0;
    if (!ParseItem(item, &kind, &aa))
        return false;
    // A kind of no family, or a sheet the loader cannot find or read, ends here with nothing
    // appended.
    const std::optional<SheetFamily> family = SheetFamilyOf(kind);
    if (!family || !LoadSavedSheet(kind, aa))
        return false;
    const SheetRecord& rec = CurSheet(*family);
    Pieces pieces;
    switch (*family) {
    case SheetFamily::Fyaa:
        pieces = FyaaPieces(kind, rec.image);
        value = OwnersTotal(rec.image, FyaaLayout::Persons, FyaaLayout::PersonCount);
        break;
    case SheetFamily::Kapa:
        pieces = KapaPieces(kind, rec.image);
        value = OwnersTotal(rec.image, KapaLayout::Persons, KapaLayout::PersonCount);
        break;
    case SheetFamily::Aaghs:
        pieces = AaghsPieces(rec.image);
        value = OwnersTotal(rec.image, AaghsLayout::Persons, AaghsLayout::PersonCount);
        break;
    }
    lines << Sentence(*family, pieces);
    return true;
}

double PropertyAreaFigure(int entType) {
    using namespace KapaLayout;
    const RecordImage& image = Core().CurKapa.image;
    const auto filled = [&image](NumberTextField f) { return !image.Get(f).isEmpty(); };
    const auto one = [&image](NumberTextField f) { return BoxNumber(image.Get(f)); };
    // A sum counts only when it is above 0.
    const auto sum = [&one](std::initializer_list<NumberTextField> boxes) {
        double total = 0;
        for (const NumberTextField f : boxes)
            total += one(f);
        return total > 0 ? total : 0.0;
    };
    switch (entType) {
    case 11: // a separate unit, else the whole building
        // A filled ed111 picks ed103; otherwise a filled ed118 picks ed112; neither gives 0.
        return filled(K1::ed111) ? one(K1::ed103) : filled(K1::ed118) ? one(K1::ed112) : 0.0;
    case 12:
        return one(K2::ed203);
    case 13:
        return filled(K3::ed311) ? one(K3::ed303) : filled(K3::ed318) ? one(K3::ed312) : 0.0;
    case 14: // a car park, else an industrial building
        // This is the same ed407 test KapaPieces uses for the car-park half, so the area matches
        // the noun.
        return filled(K4::ed407)   ? sum({K4::ed403, K4::ed404})
               : filled(K4::ed412) ? sum({K4::ed408, K4::ed409})
                                   : 0.0;
    case 15:
        return sum({K5::ed503, K5::ed505});
    case 16:
        return sum({K6::ed603, K6::ed605});
    case 17:
        return one(K7::ed703);
    case 18:
        return sum({K8::ed803, K8::ed804, K8::ed806});
    case 19:
        return one(K9::ed903);
    default:
        return 0.0;
    }
}
