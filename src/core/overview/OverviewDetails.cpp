/*
 * Turns a loaded sheet or declaration record into the texts the overview shows, each read from the
 * record's image through the form's field layout. Property sheets fill a ten-slot PropertyDetails
 * by position and leave empty the slots their form does not have. Declarations fill a
 * TaxFormDetails with a value caption, two group titles and one TaxParty per filled party slot.
 * Choices that depend on the kind live in small tables and switches: FirstTicked picks the first
 * ticked box from a list, KapaBoxesOf picks a Κ sheet's boxes, and NameFields says where each slot
 * kind keeps its four texts.
 */
#include "OverviewDetails.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "core/common/Common.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// Only kinds 1, 2 and 4 have floor boxes; kinds 3 and 5, and any other kind, give an empty floor.
// With several floors ticked, the first in this order wins, from basement upward.
QString FyaaFloor(const RecordImage& image, qint32 kind) {
    using namespace FyaaLayout;
    switch (kind) {
    case 1:
        return FirstTicked(image, {{Fyaa1::cbYpogeio, u"Υπόγειο"},
                                   {Fyaa1::cbIsogeio, u"Ισόγειο"},
                                   {Fyaa1::cbA, u"1ος όροφος"},
                                   {Fyaa1::cbB, u"2ος όροφος"},
                                   {Fyaa1::cbC, u"3ος όροφος"},
                                   {Fyaa1::cbD, u"4ος όροφος"},
                                   {Fyaa1::cbE, u"5ος όροφος"},
                                   {Fyaa1::cbST, u"6ος όροφος και άνω "}});
    case 2:
        return FirstTicked(image, {{Fyaa2::cbYpogeio, u"Υπόγειο"},
                                   {Fyaa2::cbIsogeio, u"Ισόγειο"},
                                   {Fyaa2::cbAOr, u"1ος όροφος"},
                                   {Fyaa2::cbBOr, u"2ος όροφος"},
                                   {Fyaa2::cbCOr, u"3ος όροφος"},
                                   {Fyaa2::cbDOr, u"4ος όροφος"},
                                   {Fyaa2::cbEOr, u"5ος όροφος και άνω "}});
    case 4:
        return FirstTicked(image, {{Fyaa4::cbYpogeio, u"Υπόγειο"}, {Fyaa4::cbIsogeio, u"Ισόγειο"}});
    default:
        return {};
    }
}

// Kind k reads names[k - 1], so 3 gives Οικόπεδο; outside 1 to 5 the name is empty and the array
// is not indexed.
QString FyaaKindName(qint32 kind) {
    static const char16_t* const names[] = {u"Κατοικία - Διαμέρισμα", u"Επαγγελματική Στέγη",
                                            u"Οικόπεδο", u"Αποθήκη", u"Θέση Στάθμευσης"};
    return kind >= 1 && kind <= 5 ? QString::fromUtf16(names[kind - 1]) : QString();
}

QString KapaKindName(qint32 kind) {
    static const char16_t* const names[] = {
        u"Κατοικία πλήν Μονοκατοικίας",
        u"Μονοκατοικια",
        u"Κτίρια Γραφείων - Καταστημάτων (Επαγγελματική Στέγη)",
        u"Σταθμοί Αυτοκινήτων - Βιομηχανικά και Βιοτεχνικά Κτίρια",
        u"Γεωργικά και Κτηνοτροφικά κτίρια - Αποθήκες",
        u"Ξενοδοχεία - Νοσηλευτήρια και Ευαγή ιδρύματα",
        u"Εκπαιδευτήρια",
        u"Αθλητικές Εγκαταστάσεις",
        u"Κτιρία που δεν υπάγονται σε κάποια κατηγορία"};
    // Κ kinds 11 to 19 map onto the nine names, with 11 - 11 = 0 first.
    return kind >= 11 && kind <= 19 ? QString::fromUtf16(names[kind - 11]) : QString();
}

// What the overview reads of each Κ sheet: the area box, the box some kinds keep the area in
// when the first is empty, and the sheet's own "to be expropriated" check byte.
struct KapaBoxes {
    NumberTextField area;
    std::optional<NumberTextField> areaElse;
    BoolField expropriated;
};

std::optional<KapaBoxes> KapaBoxesOf(qint32 kind) {
    using namespace KapaLayout;
    // One entry per Κ kind, K1 to K9, indexed by kind - 11: kind 14 gives boxes[3], with area
    // ed407 and ed412 as its second box. Entries with {} have no second box.
    static const KapaBoxes boxes[] = {
        {K1::ed111, K1::ed118, K1::Expropriated}, {K2::ed211, {}, K2::Expropriated},
        {K3::ed311, K3::ed318, K3::Expropriated}, {K4::ed407, K4::ed412, K4::Expropriated},
        {K5::ed508, {}, K5::Expropriated},        {K6::ed614, {}, K6::Expropriated},
        {K7::ed711, {}, K7::Expropriated},        {K8::ed809, {}, K8::Expropriated},
        {K9::ed907, {}, K9::Expropriated}};
    if (kind < 11 || kind > 19)
        return std::nullopt;
    return boxes[kind - 11];
}

// A whole-building sheet leaves its first area box empty and fills the second.
QString KapaArea(const RecordImage& image, const KapaBoxes& boxes) {
    const QString text = image.Get(boxes.area);
    // The second box is read only when the kind has one and the first holds nothing but spaces;
    // for example, a kind 11 sheet with ed111 blank shows ed118.
    return boxes.areaElse && text.trimmed().isEmpty() ? image.Get(*boxes.areaElse) : text;
}

QString FirstPersonValue(const RecordImage& image, int persons) {
    // Reads the Axia field of the person block at the given offset.
    return image.Get(At(persons, SheetPerson::Axia));
}

// The four texts a party panel shows, as each kind of slot lays them out.
struct NameFields {
    TextField AFM, BigName, Name, FName;
};
constexpr NameFields kFmaParty{FmaParty::AFM, FmaParty::BigName, FmaParty::Name, FmaParty::FName};
constexpr NameFields kGonikesParty{GonikesParty::AFM, GonikesParty::BigName, GonikesParty::Name,
                                   GonikesParty::FName};
constexpr NameFields kKlirDeceased{KlirDeceased::AFM, KlirDeceased::BigName, KlirDeceased::Name,
                                   KlirDeceased::FName};
constexpr NameFields kKlirHeir{KlirHeir::AFM, KlirHeir::BigName, KlirHeir::Name, KlirHeir::FName};

TaxParty PartyOf(const RecordImage& image, int slot, const NameFields& f, int n,
                 const QString& title) {
    // The values follow TaxParty's member order: slot number, title, AFM, BigName, Name, FName.
    return {n,
            title,
            image.Get(At(slot, f.AFM)),
            image.Get(At(slot, f.BigName)),
            image.Get(At(slot, f.Name)),
            image.Get(At(slot, f.FName))};
}

} // namespace

QString FirstTicked(const RecordImage& image, TickedTexts boxes) {
    // Boxes are tried in the order given and the first ticked one wins; later ticks are ignored.
    for (const auto& [box, caption] : boxes) {
        if (image.Get(box))
            return QString::fromUtf16(caption);
    }
    return {};
}

QString FyaaConditions(const RecordImage& image, qint32 kind) {
    using namespace FyaaLayout;
    switch (kind) {
    case 1:
        return FirstTicked(image,
                           {{Fyaa1::cb116, u"Διατηρητέο"}, {Fyaa1::cb117, u"Απαλλοτριωτέο"}});
    case 2:
        return FirstTicked(image,
                           {{Fyaa2::cb223, u"Διατηρητέο"}, {Fyaa2::cb224, u"Απαλλοτριωτέο"}});
    case 3:
        // cb309 and cb310 share one text, so either one ticked gives the same condition.
        return FirstTicked(image, {{Fyaa3::cb309, u"Δεν είναι οικοδομήσιμο"},
                                   {Fyaa3::cb310, u"Δεν είναι οικοδομήσιμο"},
                                   {Fyaa3::cb311, u"Απαλλοτριωτέο"},
                                   {Fyaa3::cb312, u"Τελεί υπό αναστολή οικοδομικών αδειών"},
                                   {Fyaa3::cb313, u"Είναι δεσμευμένο"}});
    case 4:
        return FirstTicked(image,
                           {{Fyaa4::cb410, u"Διατηρητέο"}, {Fyaa4::cb411, u"Απαλλοτριωτέο"}});
    case 5:
        return FirstTicked(image,
                           {{Fyaa5::cb507, u"Διατηρητέο"}, {Fyaa5::cb508, u"Απαλλοτριωτέο"}});
    default:
        return {};
    }
}

// Each kind keeps its area in a different box; kinds outside 1 to 5 give an empty area.
QString FyaaArea(const RecordImage& image, qint32 kind) {
    using namespace FyaaLayout;
    switch (kind) {
    case 1:
        return image.Get(Fyaa1::ed107);
    case 2:
        return image.Get(Fyaa2::edEpifania);
    case 3:
        return image.Get(Fyaa3::edEpifania);
    case 4:
        return image.Get(Fyaa4::ed407);
    case 5:
        return image.Get(Fyaa5::ed505);
    default:
        return {};
    }
}

PropertyDetails FyaaDetails(const FyaaRecord& rec) {
    const RecordImage& image = rec.image;
    const qint32 kind = rec.EntType;
    PropertyDetails d;
    // ΦΥΑΑ leaves slots 2 (prefecture) and 4 (municipal district) empty; its location block
    // supplies the municipality and the street.
    d[0] = rec.EntypoDescr;
    d[1] = FyaaKindName(kind);
    const int location = FyaaLayout::Location.offset;
    d[3] = image.Get(At(location, LocationLayout::Dimos));
    // Street name and number, joined by one space.
    d[5] = image.Get(At(location, LocationLayout::MainName)) + u' ' +
           image.Get(At(location, LocationLayout::Number));
    d[6] = FyaaArea(image, kind);
    d[7] = FyaaFloor(image, kind);
    d[8] = FyaaConditions(image, kind);
    d[9] = FirstPersonValue(image, FyaaLayout::Persons);
    return d;
}

PropertyDetails KapaDetails(const KapaRecord& rec) {
    const RecordImage& image = rec.image;
    const qint32 kind = rec.EntType;
    PropertyDetails d;
    d[0] = rec.EntypoDescr;
    d[1] = KapaKindName(kind);
    d[2] = image.Get(KapaLayout::Nomarxia);
    d[3] = image.Get(KapaLayout::Dimos);
    d[4] = image.Get(KapaLayout::DimDiam);
    d[5] = image.Get(KapaLayout::Thesi);
    // Kinds outside 11 to 19 leave the area and conditions empty. The conditions hold only
    // Απαλλοτριωτέο, when the sheet's check byte is set, and the floor slot 7 stays empty.
    if (const auto boxes = KapaBoxesOf(kind)) {
        d[6] = KapaArea(image, *boxes);
        if (image.Get(boxes->expropriated))
            d[8] = u"Απαλλοτριωτέο"_s;
    }
    d[9] = FirstPersonValue(image, KapaLayout::Persons);
    return d;
}

PropertyDetails AaghsDetails(const AaghsRecord& rec) {
    const RecordImage& image = rec.image;
    PropertyDetails d;
    d[0] = rec.EntypoDescr;
    // A fixed kind text; AAGHS sheets have no floor or conditions, so slots 7 and 8 stay empty.
    d[1] = u"Αγροτεμάχιο"_s;
    d[2] = image.Get(AaghsLayout::Nomarxia);
    d[3] = image.Get(AaghsLayout::Dimos);
    d[4] = image.Get(AaghsLayout::DimDiam);
    d[5] = image.Get(AaghsLayout::Thesi);
    d[6] = image.Get(AaghsLayout::ed201);
    d[9] = FirstPersonValue(image, AaghsLayout::Persons);
    return d;
}

TaxFormDetails FmaDetails(const FmaRecord& rec) {
    const RecordImage& image = rec.image;
    TaxFormDetails d;
    d.AxiaCaption = u"Συνολική αξία δήλωσης :"_s;
    // The value is shown as stored in AxiaPosost, with no reformatting.
    d.Axia = image.Get(FmaLayout::AxiaPosost);
    d.FirstGroup = u"Πωλητές"_s;
    d.SecondGroup = u"Αγοραστές"_s;
    // Sellers come first, then buyers, each numbered 1 to PartyCount. A slot whose code is 0 or
    // below gives no panel, but the other slots keep their own numbers: with seller 1 empty and
    // seller 2 filled, there is one panel with Slot 2.
    for (int n = 1; n <= FmaLayout::PartyCount; ++n) {
        const int seller = FmaLayout::Seller(n);
        if (image.Get(At(seller, FmaParty::Code)) > 0)
            d.First.push_back(PartyOf(image, seller, kFmaParty, n, Ordinal(n, u"Πωλητής"_s)));
    }
    for (int n = 1; n <= FmaLayout::PartyCount; ++n) {
        const int buyer = FmaLayout::Buyer(n);
        if (image.Get(At(buyer, FmaParty::Code)) > 0)
            d.Second.push_back(PartyOf(image, buyer, kFmaParty, n, Ordinal(n, u"Αγοραστής"_s)));
    }
    return d;
}

TaxFormDetails GonikesDetails(const GonikesRecord& rec) {
    const RecordImage& image = rec.image;
    TaxFormDetails d;
    d.AxiaCaption = u"Συνολική αξία δήλωσης :"_s;
    // Stored without its dots when it did not fit; shown with them.
    d.Axia = KVEditsRules::ShownStoredReal(image.Get(GonikesLayout::Axia), 2);
    d.FirstGroup = u"Δωρητής"_s;
    d.SecondGroup = u"Δωρεοδόχος"_s;
    // One donor and one donee, each numbered 1 and given no title.
    if (image.Get(At(GonikesLayout::Donor, GonikesParty::Code)) > 0)
        d.First.push_back(PartyOf(image, GonikesLayout::Donor, kGonikesParty, 1, {}));
    if (image.Get(At(GonikesLayout::Donee, GonikesParty::Code)) > 0)
        d.Second.push_back(PartyOf(image, GonikesLayout::Donee, kGonikesParty, 1, {}));
    return d;
}

TaxFormDetails KlirDetails(const KlirRecord& rec) {
    const RecordImage& image = rec.image;
    TaxFormDetails d;
    d.AxiaCaption = u"Συνολική Αξία Ενεργητικού :"_s;
    // Formatted from the stored number with two decimals.
    d.Axia = FormatNumber(image.Get(KlirLayout::EnergSynolo), 2);
    d.FirstGroup = u"Κληρονομούμενος"_s;
    d.SecondGroup = u"Κληρονόμοι"_s;
    // The deceased's block lies at fixed image offsets: its slot start is 0.
    if (image.Get(KlirDeceased::Code) > 0)
        d.First.push_back(PartyOf(image, 0, kKlirDeceased, 1, {}));
    // Heirs are numbered 1 to HeirCount, and empty slots are skipped as for sellers.
    for (int n = 1; n <= KlirLayout::HeirCount; ++n) {
        const int heir = KlirLayout::Heir(n);
        if (image.Get(At(heir, KlirHeir::Code)) > 0)
            d.Second.push_back(PartyOf(image, heir, kKlirHeir, n, Ordinal(n, u"Κληρονόμος"_s)));
    }
    return d;
}
