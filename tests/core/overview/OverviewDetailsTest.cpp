/*
 * Checks the act overview's readers against record images written field by field in the test. The
 * property sheets (value sheets, building sheets, land sheets) each yield a ten-entry
 * PropertyDetails: description, kind name, two region levels, a third level, location, area,
 * floor, conditions and value. The tax forms (transfer, gift, inheritance) yield a TaxFormDetails
 * with a value caption and value plus two named groups of parties. Each test sets only the image
 * fields it needs, so every other entry stays empty.
 */
#include <gtest/gtest.h>
#include <optional>

#include "common/TestSupport.h"
#include "core/overview/OverviewDetails.h"

// What the act overview reads of the saved records, from records built by code. Decoys sit at
// the places of the other kinds, so that an offset taken from the wrong kind shows.

using namespace Qt::StringLiterals;

namespace {

TEST(OverviewDetails, ValueSheetsByKind) {
    using namespace FyaaLayout;
    // One row per sheet kind: the boxes ticked, and the kind name, area, floor and conditions the
    // overview should read from them.
    struct Case {
        qint32 kind;
        QList<BoolField> ticked;
        const char* name;
        const char* area;
        const char* floor;
        const char* conditions;
    } cases[] = {
        // Basement and third floor both ticked: the first in the list wins.
        {1,
         {Fyaa1::cbYpogeio, Fyaa1::cbC, Fyaa1::cb117},
         "Κατοικία - Διαμέρισμα",
         "A3078",
         "Υπόγειο",
         "Απαλλοτριωτέο"},
        {1, {Fyaa1::cbST}, "Κατοικία - Διαμέρισμα", "A3078", "6ος όροφος και άνω ", ""},
        {2,
         {Fyaa2::cbAOr, Fyaa2::cbEOr, Fyaa2::cb223, Fyaa2::cb224},
         "Επαγγελματική Στέγη",
         "A3094",
         "1ος όροφος",
         "Διατηρητέο"},
        {2,
         {Fyaa1::cbYpogeio, Fyaa1::cbIsogeio, Fyaa1::cbA},
         "Επαγγελματική Στέγη",
         "A3094",
         "",
         ""},
        // A plot's conditions read as the lines mean: 309 and 310 not buildable, 312 suspended.
        {3,
         {Fyaa1::cbYpogeio, Fyaa3::cb310, Fyaa3::cb311, Fyaa3::cb312},
         "Οικόπεδο",
         "A3094",
         "",
         "Δεν είναι οικοδομήσιμο"},
        {3, {Fyaa3::cb309}, "Οικόπεδο", "A3094", "", "Δεν είναι οικοδομήσιμο"},
        {3,
         {Fyaa3::cb312, Fyaa3::cb313},
         "Οικόπεδο",
         "A3094",
         "",
         "Τελεί υπό αναστολή οικοδομικών αδειών"},
        {3, {Fyaa3::cb313}, "Οικόπεδο", "A3094", "", "Είναι δεσμευμένο"},
        {4, {Fyaa4::cbIsogeio, Fyaa4::cb411}, "Αποθήκη", "A3078", "Ισόγειο", "Απαλλοτριωτέο"},
        {5,
         {Fyaa4::cbYpogeio, Fyaa5::cb507, Fyaa1::cb116},
         "Θέση Στάθμευσης",
         "A3078",
         "",
         "Διατηρητέο"},
        {7, {Fyaa1::cbYpogeio}, "", "", "", ""},
    };
    // Every case writes the same address, both area boxes and two persons' values, so only the
    // kind and the ticked boxes can change what is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FyaaRecord rec;
        rec.EntType = c.kind;
        rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s;
        RecordImage& image = rec.image;
        image.Set(At(Location.offset, LocationLayout::Dimos), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        image.Set(At(Location.offset, LocationLayout::MainName), u"ΑΝΘΕΩΝ"_s);
        image.Set(At(Location.offset, LocationLayout::Number), u"12Α"_s);
        // The area lies in one of two boxes, by kind.
        image.Set(Fyaa1::ed107, u"A3078"_s);
        image.Set(Fyaa2::edEpifania, u"A3094"_s);
        // The second person's value is 999, yet d[9] must be the first person's value.
        image.Set(At(Persons, SheetPerson::Axia), u"125.400,00"_s);
        image.Set(At(Persons + SheetPerson::Size, SheetPerson::Axia), u"999"_s);
        for (const BoolField box : c.ticked)
            image.Set(box, true);
        // A kind-2 sheet ticked only with kind-1 boxes shows no floor and no conditions, so each
        // kind reads only its own boxes; kind 7 gets no name, area, floor or conditions at all.
        const PropertyDetails d = FyaaDetails(rec);
        EXPECT_EQ(d[0], u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s);
        EXPECT_EQ(d[1], QString::fromUtf8(c.name));
        EXPECT_EQ(d[2], QString());
        EXPECT_EQ(d[3], u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        // The street name and number are joined by one space: "ΑΝΘΕΩΝ" and "12Α" give "ΑΝΘΕΩΝ
        // 12Α".
        EXPECT_EQ(d[4], QString());
        EXPECT_EQ(d[5], u"ΑΝΘΕΩΝ 12Α"_s);
        // Kinds 1, 4 and 5 read A3078 from ed107; kinds 2 and 3 read A3094 from edEpifania.
        EXPECT_EQ(d[6], QString::fromUtf8(c.area));
        EXPECT_EQ(d[7], QString::fromUtf8(c.floor));
        // For plots the order is not buildable, then suspended, then bound: 312 with 313 gives
        // suspended, and 313 alone gives bound.
        EXPECT_EQ(d[8], QString::fromUtf8(c.conditions));
        EXPECT_EQ(d[9], u"125.400,00"_s);
    }
}

TEST(OverviewDetails, BuildingSheetsByKind) {
    using namespace KapaLayout;
    // Image offsets typed in apart from the layout: the area box, the box a whole-building
    // sheet keeps its area in, and the "to be expropriated" byte each form writes.
    struct Case {
        // Two kinds, 11 and 13, share both area offsets and the expropriation byte 428.
        qint32 kind;
        int area;
        std::optional<int> secondArea; // read when the first is empty
        int expropriation;
    } cases[] = {{11, 667, 779, 428}, {12, 667, {}, 426}, {13, 667, 779, 428},
                 {14, 603, 683, 424}, {15, 619, {}, 423}, {16, 715, {}, 420},
                 {17, 667, {}, 414},  {18, 635, {}, 419}, {19, 603, {}, 421}};
    // Wraps a raw offset as a number text box so that the typed-in offsets can be written.
    const auto box = [](int offset) { return NumberTextField{offset}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        KapaRecord rec;
        rec.EntType = c.kind;
        rec.EntypoDescr = u"ΑΠΟΘΗΚΗ"_s;
        RecordImage& image = rec.image;
        image.Set(Nomarxia, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
        image.Set(Dimos, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        image.Set(DimDiam, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
        image.Set(Thesi, u"ΘΕΣΗ ΛΑΚΚΑ"_s);
        image.Set(At(Persons, SheetPerson::Axia), u"48.000,00"_s);
        // Every kind's area boxes hold their offsets, and every other kind's expropriation
        // byte is set (on another kind's sheet it is some other box): none of them counts.
        for (const Case& other : cases) {
            // Each box gets "A" plus its own offset, so a wrong offset shows up as a different
            // text: kind 14 must read "A603", not "A667".
            image.Set(box(other.area), u"A%1"_s.arg(other.area));
            if (other.secondArea)
                image.Set(box(*other.secondArea), u"A%1"_s.arg(*other.secondArea));
        }
        // Only the current kind's own byte stays false here, so d[8] is empty unless the reader
        // looks at some other kind's byte.
        for (const Case& other : cases)
            image.Set(BoolField{other.expropriation}, other.expropriation != c.expropriation);

        PropertyDetails d = KapaDetails(rec);
        EXPECT_EQ(d[0], u"ΑΠΟΘΗΚΗ"_s);
        EXPECT_EQ(d[2], u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[3], u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[4], u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[5], u"ΘΕΣΗ ΛΑΚΚΑ"_s);
        EXPECT_EQ(d[6], u"A%1"_s.arg(c.area)) << "the first box, though the second is filled";
        EXPECT_EQ(d[7], QString());
        EXPECT_EQ(d[8], QString());
        EXPECT_EQ(d[9], u"48.000,00"_s);

        // Setting the kind's own byte alone turns d[8] into the expropriation text.
        image.Set(BoolField{c.expropriation}, true);
        d = KapaDetails(rec);
        EXPECT_EQ(d[8], u"Απαλλοτριωτέο"_s);

        // A whole-building sheet: the first area box empty (or blank), the second filled.
        for (const QString& first : {QString(), u" "_s}) {
            // Kinds with a second box fall back to it. The others show the first box as it stands,
            // so a single space comes through untrimmed.
            image.Set(box(c.area), first);
            d = KapaDetails(rec);
            EXPECT_EQ(d[6], c.secondArea ? u"A%1"_s.arg(*c.secondArea) : first);
        }
    }
    // The kind name is picked by EntType alone; an otherwise empty record is enough to read d[1].
    KapaRecord rec;
    rec.EntType = 12;
    EXPECT_EQ(KapaDetails(rec)[1], u"Μονοκατοικια"_s);
    rec.EntType = 19;
    EXPECT_EQ(KapaDetails(rec)[1], u"Κτιρία που δεν υπάγονται σε κάποια κατηγορία"_s);
}

TEST(OverviewDetails, LandSheet) {
    using namespace AaghsLayout;
    AaghsRecord rec;
    rec.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s;
    RecordImage& image = rec.image;
    image.Set(Nomarxia, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
    image.Set(Dimos, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(DimDiam, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    image.Set(Thesi, u"ΛΑΚΚΑ"_s);
    image.Set(ed201, u"4.250"_s);
    image.Set(At(Persons, SheetPerson::Axia), u"9.800,00"_s);
    // The land sheet has no EntType: its name is fixed, its area comes from ed201, and floor and
    // conditions stay empty.
    const PropertyDetails d = AaghsDetails(rec);
    const PropertyDetails expected = {u"ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s,
                                      u"Αγροτεμάχιο"_s,
                                      u"Π.Ε. ΔΟΚΙΜΗΣ"_s,
                                      u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s,
                                      u"Δ.Κ. ΔΟΚΙΜΗΣ"_s,
                                      u"ΛΑΚΚΑ"_s,
                                      u"4.250"_s,
                                      {},
                                      {},
                                      u"9.800,00"_s};
    EXPECT_EQ(d, expected);
}

// A party as the panel shows it: number, title and AFM.
QString Shown(const TaxParty& p) {
    // Fields are joined with '|', so an empty title or name shows as two bars side by side.
    return u"%1|%2|%3|%4|%5|%6"_s.arg(p.Slot).arg(p.Title, p.AFM, p.BigName, p.Name, p.FName);
}
QStringList Shown(const std::vector<TaxParty>& parties) {
    QStringList out;
    for (const TaxParty& p : parties)
        out << Shown(p);
    return out;
}

TEST(OverviewDetails, TransferWithFiveSellersAndOneBuyer) {
    FmaRecord rec;
    RecordImage& image = rec.image;
    image.Set(FmaLayout::AxiaPosost, u"150.000,00"_s);
    QStringList sellers;
    // Sellers 1 to 5 get codes 11 to 15 and numbered AFMs and names; each expected line carries
    // slot n and the title "nος Πωλητής".
    for (int n = 1; n <= 5; ++n) {
        const int slot = FmaLayout::Seller(n);
        image.Set(At(slot, FmaParty::Code), 10 + n);
        image.Set(At(slot, FmaParty::AFM), u"00000000%1"_s.arg(n));
        image.Set(At(slot, FmaParty::BigName), u"ΠΩΛΗΤΗΣ%1"_s.arg(n));
        image.Set(At(slot, FmaParty::Name), u"ΟΝΟΜΑ%1"_s.arg(n));
        image.Set(At(slot, FmaParty::FName), u"ΠΑΤΕΡΑΣ%1"_s.arg(n));
        sellers << u"%1|%1ος Πωλητής|00000000%1|ΠΩΛΗΤΗΣ%1|ΟΝΟΜΑ%1|ΠΑΤΕΡΑΣ%1"_s.arg(n);
    }
    // Buyer 1 has a name but no code: no panel. Buyer 2 has a code.
    image.Set(At(FmaLayout::Buyer(1), FmaParty::BigName), u"ΧΩΡΙΣ ΚΩΔΙΚΟ"_s);
    // Buyer 2 is listed with slot 2 even though buyer 1 is skipped, so slots keep their form
    // positions and are not renumbered.
    image.Set(At(FmaLayout::Buyer(2), FmaParty::Code), 21);
    image.Set(At(FmaLayout::Buyer(2), FmaParty::AFM), u"123456789"_s);
    image.Set(At(FmaLayout::Buyer(2), FmaParty::BigName), u"ΑΓΟΡΑΣΤΗΣ"_s);

    const TaxFormDetails d = FmaDetails(rec);
    EXPECT_EQ(d.AxiaCaption, u"Συνολική αξία δήλωσης :"_s);
    EXPECT_EQ(d.Axia, u"150.000,00"_s);
    EXPECT_EQ(d.FirstGroup, u"Πωλητές"_s);
    EXPECT_EQ(d.SecondGroup, u"Αγοραστές"_s);
    EXPECT_EQ(Shown(d.First), sellers);
    // Name and father's name were never set for the buyer, so the last two fields are empty.
    EXPECT_EQ(Shown(d.Second), QStringList{u"2|2ος Αγοραστής|123456789|ΑΓΟΡΑΣΤΗΣ||"_s});
}

TEST(OverviewDetails, GiftWithItsDonorOnly) {
    GonikesRecord rec;
    RecordImage& image = rec.image;
    image.Set(GonikesLayout::Axia, u"80.000"_s);
    image.Set(At(GonikesLayout::Donor, GonikesParty::Code), 5);
    image.Set(At(GonikesLayout::Donor, GonikesParty::AFM), u"111111111"_s);
    image.Set(At(GonikesLayout::Donor, GonikesParty::BigName), u"ΓΟΝΕΑΣ"_s);
    image.Set(At(GonikesLayout::Donor, GonikesParty::Name), u"ΝΙΚΟΣ"_s);
    image.Set(At(GonikesLayout::Donor, GonikesParty::FName), u"ΓΙΩΡΓΟΣ"_s);
    // The donee has a name but no code and is left out, so the second group is empty.
    image.Set(At(GonikesLayout::Donee, GonikesParty::BigName), u"ΧΩΡΙΣ ΚΩΔΙΚΟ"_s);

    const TaxFormDetails d = GonikesDetails(rec);
    // The stored "80.000" is shown with two decimals as "80.000,00".
    EXPECT_EQ(d.Axia, u"80.000,00"_s) << "as the reopened declaration's box shows it";
    EXPECT_EQ(d.FirstGroup, u"Δωρητής"_s);
    EXPECT_EQ(d.SecondGroup, u"Δωρεοδόχος"_s);
    EXPECT_EQ(Shown(d.First), QStringList{u"1||111111111|ΓΟΝΕΑΣ|ΝΙΚΟΣ|ΓΙΩΡΓΟΣ"_s});
    EXPECT_TRUE(d.Second.empty());
}

TEST(OverviewDetails, InheritanceWithHeirsOneAndThree) {
    KlirRecord rec;
    RecordImage& image = rec.image;
    // The double 1234567.891 is shown as "1.234.567,89": dots group thousands, a comma marks the
    // decimals, and two places are kept.
    image.Set(KlirLayout::EnergSynolo, 1234567.891);
    image.Set(KlirDeceased::Code, 9);
    image.Set(KlirDeceased::AFM, u"999999999"_s);
    image.Set(KlirDeceased::BigName, u"ΑΠΟΒΙΩΣΑΣ"_s);
    for (int n : {1, 3}) {
        const int slot = KlirLayout::Heir(n);
        image.Set(At(slot, KlirHeir::Code), 30 + n);
        image.Set(At(slot, KlirHeir::AFM), u"00000003%1"_s.arg(n));
        image.Set(At(slot, KlirHeir::BigName), u"ΚΛΗΡΟΝΟΜΟΣ%1"_s.arg(n));
    }
    // Heir 2 has an AFM but no code, so it is skipped and only heirs 1 and 3 appear.
    image.Set(At(KlirLayout::Heir(2), KlirHeir::AFM), u"222222222"_s);

    const TaxFormDetails d = KlirDetails(rec);
    EXPECT_EQ(d.AxiaCaption, u"Συνολική Αξία Ενεργητικού :"_s);
    EXPECT_EQ(d.Axia, u"1.234.567,89"_s);
    EXPECT_EQ(d.FirstGroup, u"Κληρονομούμενος"_s);
    EXPECT_EQ(d.SecondGroup, u"Κληρονόμοι"_s);
    // The deceased is listed as slot 1 with no title, as the donor is in the gift form.
    EXPECT_EQ(Shown(d.First), QStringList{u"1||999999999|ΑΠΟΒΙΩΣΑΣ||"_s});
    EXPECT_EQ(Shown(d.Second), (QStringList{u"1|1ος Κληρονόμος|000000031|ΚΛΗΡΟΝΟΜΟΣ1||"_s,
                                            u"3|3ος Κληρονόμος|000000033|ΚΛΗΡΟΝΟΜΟΣ3||"_s}));
}

} // namespace
