#include "OverviewDetails.h"

#include <initializer_list>
#include <utility>

#include "core/records/PartySlots.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// Where the sheets' forms keep what the overview shows (image offsets, short strings).
namespace FyaaAt {
constexpr int Dimos = 152;      // of the location block, string[50]
constexpr int Odos = 311;       // string[30]
constexpr int Number = 596;     // string[3]
constexpr int AreaOf145 = 3078; // string[15]
constexpr int AreaOf23 = 3094;
} // namespace FyaaAt

namespace KapaAt {
constexpr int Nomarxia = 53; // string[50] each
constexpr int Dimos = 104;
constexpr int DimDiam = 155;
constexpr int Thesi = 206;
} // namespace KapaAt

namespace AaghsAt {
constexpr int Nomarxia = 46; // string[50] each
constexpr int Dimos = 97;
constexpr int DimDiam = 148;
constexpr int Thesi = 199;
constexpr int Area = 1749; // string[15]
} // namespace AaghsAt

constexpr int kPlace = 50;
constexpr int kArea = 15;

namespace FmaAt {
constexpr int AxiaPosost = 4329; // string[20]
}
namespace GonikesAt {
constexpr int Axia = 5814; // string[10]
}
namespace KlirAt {
constexpr int EnergSynolo = 5794; // Real48
}

using Boxes = std::initializer_list<std::pair<int, const char16_t*>>;

// The caption of the first ticked box, in the order given; empty when none is ticked.
QString FirstTicked(const RecordImage& image, Boxes boxes) {
    for (const auto& [offset, caption] : boxes) {
        if (image.Byte(offset) != 0)
            return QString::fromUtf16(caption);
    }
    return {};
}

QString FyaaFloor(const RecordImage& image, qint32 kind) {
    switch (kind) {
    case 1:
        return FirstTicked(image, {{2872, u"Υπόγειο"},
                                   {2873, u"Ισόγειο"},
                                   {2874, u"1ος όροφος"},
                                   {2875, u"2ος όροφος"},
                                   {2876, u"3ος όροφος"},
                                   {2877, u"4ος όροφος"},
                                   {2878, u"5ος όροφος"},
                                   {2879, u"6ος όροφος και άνω "}});
    case 2:
        return FirstTicked(image, {{2878, u"Υπόγειο"},
                                   {2879, u"Ισόγειο"},
                                   {2883, u"1ος όροφος"},
                                   {2884, u"2ος όροφος"},
                                   {2885, u"3ος όροφος"},
                                   {2886, u"4ος όροφος"},
                                   {2887, u"5ος όροφος και άνω "}});
    case 4:
        return FirstTicked(image, {{2864, u"Υπόγειο"}, {2865, u"Ισόγειο"}});
    default:
        return {};
    }
}

QString FyaaConditions(const RecordImage& image, qint32 kind) {
    switch (kind) {
    case 1:
        return FirstTicked(image, {{2861, u"Διατηρητέο"}, {2862, u"Απαλλοτριωτέο"}});
    case 2:
        return FirstTicked(image, {{2866, u"Διατηρητέο"}, {2867, u"Απαλλοτριωτέο"}});
    case 3:
        return FirstTicked(image, {{2854, u"Τελεί υπό αναστολή οικοδομικών αδειών"},
                                   {2855, u"Τελεί υπό αναστολή οικοδομικών αδειών"},
                                   {2856, u"Απαλλοτριωτέο"},
                                   {2857, u"Δεν είναι οικοδομήσιμο"},
                                   {2858, u"Είναι δεσμευμένο"}});
    case 4:
    case 5:
        return FirstTicked(image, {{2852, u"Διατηρητέο"}, {2853, u"Απαλλοτριωτέο"}});
    default:
        return {};
    }
}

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
    return kind >= 11 && kind <= 19 ? QString::fromUtf16(names[kind - 11]) : QString();
}

// The area box of a Κ sheet: some kinds keep it in a second box when the first holds exactly
// one blank.
QString KapaArea(const RecordImage& image, qint32 kind) {
    const auto areaAt = [&image](int first, int second) {
        const QString text = image.String(first, kArea);
        return second > 0 && text == u" "_s ? image.String(second, kArea) : text;
    };
    switch (kind) {
    case 11:
    case 13:
        return areaAt(667, 779);
    case 12:
    case 17:
        return areaAt(667, 0);
    case 14:
        return areaAt(603, 683);
    case 15:
        return areaAt(619, 0);
    case 16:
        return areaAt(715, 0);
    case 18:
        return areaAt(635, 0);
    case 19:
        return areaAt(603, 0);
    default:
        return {};
    }
}

// The to-be-expropriated box of a Κ sheet, by kind; 0 for a kind that has none.
int KapaExpropriationByte(qint32 kind) {
    switch (kind) {
    case 11:
    case 19:
        return 428;
    case 12:
        return 426;
    case 13:
        return 424;
    case 14:
        return 423;
    case 15:
        return 420;
    case 16:
        return 414;
    case 17:
        return 419;
    case 18:
        return 421;
    default:
        return 0;
    }
}

QString FirstPersonValue(const RecordImage& image, int persons) {
    return GetText(image, persons, SheetPerson::Axia);
}

QString Ordinal(int n, const QString& noun) {
    return QString::number(n) + u"ος "_s + noun;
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
    return {n,
            title,
            GetText(image, slot, f.AFM),
            GetText(image, slot, f.BigName),
            GetText(image, slot, f.Name),
            GetText(image, slot, f.FName)};
}

} // namespace

PropertyDetails FyaaDetails(const FyaaRecord& rec) {
    const RecordImage& image = rec.image;
    const qint32 kind = rec.EntType;
    PropertyDetails d;
    d[0] = rec.EntypoDescr;
    d[1] = FyaaKindName(kind);
    d[3] = image.String(FyaaAt::Dimos, kPlace);
    d[5] = image.String(FyaaAt::Odos, 30) + u' ' + image.String(FyaaAt::Number, 3);
    if (kind == 1 || kind == 4 || kind == 5)
        d[6] = image.String(FyaaAt::AreaOf145, kArea);
    else if (kind == 2 || kind == 3)
        d[6] = image.String(FyaaAt::AreaOf23, kArea);
    d[7] = FyaaFloor(image, kind);
    d[8] = FyaaConditions(image, kind);
    d[9] = FirstPersonValue(image, FyaaRecord::ofPersons);
    return d;
}

PropertyDetails KapaDetails(const KapaRecord& rec) {
    const RecordImage& image = rec.image;
    const qint32 kind = rec.EntType;
    PropertyDetails d;
    d[0] = rec.EntypoDescr;
    d[1] = KapaKindName(kind);
    d[2] = image.String(KapaAt::Nomarxia, kPlace);
    d[3] = image.String(KapaAt::Dimos, kPlace);
    d[4] = image.String(KapaAt::DimDiam, kPlace);
    d[5] = image.String(KapaAt::Thesi, kPlace);
    d[6] = KapaArea(image, kind);
    const int expropriation = KapaExpropriationByte(kind);
    if (expropriation > 0 && image.Byte(expropriation) != 0)
        d[8] = u"Απαλλοτριωτέο"_s;
    d[9] = FirstPersonValue(image, KapaRecord::ofPersons);
    return d;
}

PropertyDetails AaghsDetails(const AaghsRecord& rec) {
    const RecordImage& image = rec.image;
    PropertyDetails d;
    d[0] = rec.EntypoDescr;
    d[1] = u"Αγροτεμάχιο"_s;
    d[2] = image.String(AaghsAt::Nomarxia, kPlace);
    d[3] = image.String(AaghsAt::Dimos, kPlace);
    d[4] = image.String(AaghsAt::DimDiam, kPlace);
    d[5] = image.String(AaghsAt::Thesi, kPlace);
    d[6] = image.String(AaghsAt::Area, kArea);
    d[9] = FirstPersonValue(image, AaghsRecord::ofPersons);
    return d;
}

TaxFormDetails FmaDetails(const FmaRecord& rec) {
    const RecordImage& image = rec.image;
    TaxFormDetails d;
    d.AxiaCaption = u"Συνολική αξία δήλωσης :"_s;
    d.Axia = image.String(FmaAt::AxiaPosost, 20);
    d.FirstGroup = u"Πωλητές"_s;
    d.SecondGroup = u"Αγοραστές"_s;
    for (int n = 1; n <= FmaRecord::PartyCount; ++n) {
        const int seller = FmaRecord::Seller(n);
        if (GetInt(image, seller, FmaParty::Code) > 0)
            d.First.push_back(PartyOf(image, seller, kFmaParty, n, Ordinal(n, u"Πωλητής"_s)));
    }
    for (int n = 1; n <= FmaRecord::PartyCount; ++n) {
        const int buyer = FmaRecord::Buyer(n);
        if (GetInt(image, buyer, FmaParty::Code) > 0)
            d.Second.push_back(PartyOf(image, buyer, kFmaParty, n, Ordinal(n, u"Αγοραστής"_s)));
    }
    return d;
}

TaxFormDetails GonikesDetails(const GonikesRecord& rec) {
    const RecordImage& image = rec.image;
    TaxFormDetails d;
    d.AxiaCaption = u"Συνολική αξία δήλωσης :"_s;
    d.Axia = image.String(GonikesAt::Axia, 10);
    d.FirstGroup = u"Δωρητής"_s;
    d.SecondGroup = u"Δωρεοδόχος"_s;
    if (GetInt(image, GonikesRecord::ofDonor, GonikesParty::Code) > 0)
        d.First.push_back(PartyOf(image, GonikesRecord::ofDonor, kGonikesParty, 1, {}));
    if (GetInt(image, GonikesRecord::ofDonee, GonikesParty::Code) > 0)
        d.Second.push_back(PartyOf(image, GonikesRecord::ofDonee, kGonikesParty, 1, {}));
    return d;
}

TaxFormDetails KlirDetails(const KlirRecord& rec) {
    const RecordImage& image = rec.image;
    TaxFormDetails d;
    d.AxiaCaption = u"Συνολική Αξία Ενεργητικού :"_s;
    d.Axia = FormatNumber(image.Real48(KlirAt::EnergSynolo), 2);
    d.FirstGroup = u"Κληρονομούμενος"_s;
    d.SecondGroup = u"Κληρονόμοι"_s;
    // The deceased's block lies at fixed image offsets: its slot start is 0.
    if (GetInt(image, 0, KlirDeceased::Code) > 0)
        d.First.push_back(PartyOf(image, 0, kKlirDeceased, 1, {}));
    for (int n = 1; n <= KlirRecord::HeirCount; ++n) {
        const int heir = KlirRecord::Heir(n);
        if (GetInt(image, heir, KlirHeir::Code) > 0)
            d.Second.push_back(PartyOf(image, heir, kKlirHeir, n, Ordinal(n, u"Κληρονόμος"_s)));
    }
    return d;
}
