#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/overview/OverviewDetails.h"
#include "core/records/PartySlots.h"

// What the act overview reads of the saved records, from records built by code. Decoys sit at
// the places of the other kinds, so that an offset taken from the wrong kind shows.

using namespace Qt::StringLiterals;

namespace {

TEST(OverviewDetails, ValueSheetsByKind) {
    struct Case {
        qint32 kind;
        QList<int> ticked; // check-box bytes
        const char* name;
        const char* area;
        const char* floor;
        const char* conditions;
    } cases[] = {
        // Basement and third floor both ticked: the first in the list wins.
        {1, {2872, 2876, 2862}, "Κατοικία - Διαμέρισμα", "A3078", "Υπόγειο", "Απαλλοτριωτέο"},
        {1, {2879}, "Κατοικία - Διαμέρισμα", "A3078", "6ος όροφος και άνω ", ""},
        {2, {2883, 2887, 2866, 2867}, "Επαγγελματική Στέγη", "A3094", "1ος όροφος", "Διατηρητέο"},
        {2, {2872, 2873, 2874}, "Επαγγελματική Στέγη", "A3094", "", ""},
        {3, {2872, 2855, 2856}, "Οικόπεδο", "A3094", "", "Τελεί υπό αναστολή οικοδομικών αδειών"},
        {3, {2858}, "Οικόπεδο", "A3094", "", "Είναι δεσμευμένο"},
        {4, {2865, 2853}, "Αποθήκη", "A3078", "Ισόγειο", "Απαλλοτριωτέο"},
        {5, {2864, 2852, 2861}, "Θέση Στάθμευσης", "A3078", "", "Διατηρητέο"},
        {7, {2872}, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FyaaRecord rec;
        rec.EntType = c.kind;
        rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s;
        RecordImage& image = rec.image;
        image.SetString(152, 50, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        image.SetString(311, 30, u"ΑΝΘΕΩΝ"_s);
        image.SetString(596, 3, u"12Α"_s);
        image.SetString(3078, 15, u"A3078"_s);
        image.SetString(3094, 15, u"A3094"_s);
        image.SetString(1969, 15, u"125.400,00"_s);
        image.SetString(1969 + 283, 15, u"999"_s); // the second person's value
        for (int offset : c.ticked)
            image.SetByte(offset, 1);
        const PropertyDetails d = FyaaDetails(rec);
        EXPECT_EQ(d[0], u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s);
        EXPECT_EQ(d[1], QString::fromUtf8(c.name));
        EXPECT_EQ(d[2], QString());
        EXPECT_EQ(d[3], u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[4], QString());
        EXPECT_EQ(d[5], u"ΑΝΘΕΩΝ 12Α"_s);
        EXPECT_EQ(d[6], QString::fromUtf8(c.area));
        EXPECT_EQ(d[7], QString::fromUtf8(c.floor));
        EXPECT_EQ(d[8], QString::fromUtf8(c.conditions));
        EXPECT_EQ(d[9], u"125.400,00"_s);
    }
}

TEST(OverviewDetails, BuildingSheetsByKind) {
    struct Case {
        qint32 kind;
        int area;
        int secondArea; // used when the first holds exactly one blank; 0: none
        int expropriation;
    } cases[] = {{11, 667, 779, 428}, {12, 667, 0, 426}, {13, 667, 779, 424},
                 {14, 603, 683, 423}, {15, 619, 0, 420}, {16, 715, 0, 414},
                 {17, 667, 0, 419},   {18, 635, 0, 421}, {19, 603, 0, 428}};
    const int areas[] = {603, 619, 635, 667, 683, 715, 779};
    const int bytes[] = {414, 419, 420, 421, 423, 424, 426, 428};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        KapaRecord rec;
        rec.EntType = c.kind;
        rec.EntypoDescr = u"ΑΠΟΘΗΚΗ"_s;
        RecordImage& image = rec.image;
        image.SetString(53, 50, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
        image.SetString(104, 50, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        image.SetString(155, 50, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
        image.SetString(206, 50, u"ΘΕΣΗ ΛΑΚΚΑ"_s);
        image.SetString(1818, 15, u"48.000,00"_s);
        for (int offset : areas)
            image.SetString(offset, 15, u"A%1"_s.arg(offset));
        // Every other kind's expropriation box is ticked: none of them counts.
        for (int offset : bytes)
            image.SetByte(offset, offset == c.expropriation ? 0 : 1);

        PropertyDetails d = KapaDetails(rec);
        EXPECT_EQ(d[0], u"ΑΠΟΘΗΚΗ"_s);
        EXPECT_EQ(d[2], u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[3], u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[4], u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(d[5], u"ΘΕΣΗ ΛΑΚΚΑ"_s);
        EXPECT_EQ(d[6], u"A%1"_s.arg(c.area));
        EXPECT_EQ(d[7], QString());
        EXPECT_EQ(d[8], QString());
        EXPECT_EQ(d[9], u"48.000,00"_s);

        image.SetByte(c.expropriation, 1);
        image.SetString(c.area, 15, u" "_s);
        d = KapaDetails(rec);
        EXPECT_EQ(d[8], u"Απαλλοτριωτέο"_s);
        EXPECT_EQ(d[6], c.secondArea ? u"A%1"_s.arg(c.secondArea) : u" "_s);
    }
    KapaRecord rec;
    rec.EntType = 12;
    EXPECT_EQ(KapaDetails(rec)[1], u"Μονοκατοικια"_s);
    rec.EntType = 19;
    EXPECT_EQ(KapaDetails(rec)[1], u"Κτιρία που δεν υπάγονται σε κάποια κατηγορία"_s);
}

TEST(OverviewDetails, LandSheet) {
    AaghsRecord rec;
    rec.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s;
    RecordImage& image = rec.image;
    image.SetString(46, 50, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
    image.SetString(97, 50, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    image.SetString(148, 50, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    image.SetString(199, 50, u"ΛΑΚΚΑ"_s);
    image.SetString(1749, 15, u"4.250"_s);
    image.SetString(608, 15, u"9.800,00"_s);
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
    image.SetString(4329, 20, u"150.000,00"_s);
    QStringList sellers;
    for (int n = 1; n <= 5; ++n) {
        const int slot = FmaRecord::Seller(n);
        PutInt(image, slot, FmaParty::Code, 10 + n);
        PutText(image, slot, FmaParty::AFM, u"00000000%1"_s.arg(n));
        PutText(image, slot, FmaParty::BigName, u"ΠΩΛΗΤΗΣ%1"_s.arg(n));
        PutText(image, slot, FmaParty::Name, u"ΟΝΟΜΑ%1"_s.arg(n));
        PutText(image, slot, FmaParty::FName, u"ΠΑΤΕΡΑΣ%1"_s.arg(n));
        sellers << u"%1|%1ος Πωλητής|00000000%1|ΠΩΛΗΤΗΣ%1|ΟΝΟΜΑ%1|ΠΑΤΕΡΑΣ%1"_s.arg(n);
    }
    // Buyer 1 has a name but no code: no panel. Buyer 2 has a code.
    PutText(image, FmaRecord::Buyer(1), FmaParty::BigName, u"ΧΩΡΙΣ ΚΩΔΙΚΟ"_s);
    PutInt(image, FmaRecord::Buyer(2), FmaParty::Code, 21);
    PutText(image, FmaRecord::Buyer(2), FmaParty::AFM, u"123456789"_s);
    PutText(image, FmaRecord::Buyer(2), FmaParty::BigName, u"ΑΓΟΡΑΣΤΗΣ"_s);

    const TaxFormDetails d = FmaDetails(rec);
    EXPECT_EQ(d.AxiaCaption, u"Συνολική αξία δήλωσης :"_s);
    EXPECT_EQ(d.Axia, u"150.000,00"_s);
    EXPECT_EQ(d.FirstGroup, u"Πωλητές"_s);
    EXPECT_EQ(d.SecondGroup, u"Αγοραστές"_s);
    EXPECT_EQ(Shown(d.First), sellers);
    EXPECT_EQ(Shown(d.Second), QStringList{u"2|2ος Αγοραστής|123456789|ΑΓΟΡΑΣΤΗΣ||"_s});
}

TEST(OverviewDetails, GiftWithItsDonorOnly) {
    GonikesRecord rec;
    RecordImage& image = rec.image;
    image.SetString(5814, 10, u"80.000"_s);
    PutInt(image, GonikesRecord::ofDonor, GonikesParty::Code, 5);
    PutText(image, GonikesRecord::ofDonor, GonikesParty::AFM, u"111111111"_s);
    PutText(image, GonikesRecord::ofDonor, GonikesParty::BigName, u"ΓΟΝΕΑΣ"_s);
    PutText(image, GonikesRecord::ofDonor, GonikesParty::Name, u"ΝΙΚΟΣ"_s);
    PutText(image, GonikesRecord::ofDonor, GonikesParty::FName, u"ΓΙΩΡΓΟΣ"_s);
    PutText(image, GonikesRecord::ofDonee, GonikesParty::BigName, u"ΧΩΡΙΣ ΚΩΔΙΚΟ"_s);

    const TaxFormDetails d = GonikesDetails(rec);
    EXPECT_EQ(d.Axia, u"80.000"_s);
    EXPECT_EQ(d.FirstGroup, u"Δωρητής"_s);
    EXPECT_EQ(d.SecondGroup, u"Δωρεοδόχος"_s);
    EXPECT_EQ(Shown(d.First), QStringList{u"1||111111111|ΓΟΝΕΑΣ|ΝΙΚΟΣ|ΓΙΩΡΓΟΣ"_s});
    EXPECT_TRUE(d.Second.empty());
}

TEST(OverviewDetails, InheritanceWithHeirsOneAndThree) {
    KlirRecord rec;
    RecordImage& image = rec.image;
    image.SetReal48(5794, 1234567.891);
    PutInt(image, 0, KlirDeceased::Code, 9);
    PutText(image, 0, KlirDeceased::AFM, u"999999999"_s);
    PutText(image, 0, KlirDeceased::BigName, u"ΑΠΟΒΙΩΣΑΣ"_s);
    for (int n : {1, 3}) {
        const int slot = KlirRecord::Heir(n);
        PutInt(image, slot, KlirHeir::Code, 30 + n);
        PutText(image, slot, KlirHeir::AFM, u"00000003%1"_s.arg(n));
        PutText(image, slot, KlirHeir::BigName, u"ΚΛΗΡΟΝΟΜΟΣ%1"_s.arg(n));
    }
    PutText(image, KlirRecord::Heir(2), KlirHeir::AFM, u"222222222"_s);

    const TaxFormDetails d = KlirDetails(rec);
    EXPECT_EQ(d.AxiaCaption, u"Συνολική Αξία Ενεργητικού :"_s);
    EXPECT_EQ(d.Axia, u"1.234.567,89"_s);
    EXPECT_EQ(d.FirstGroup, u"Κληρονομούμενος"_s);
    EXPECT_EQ(d.SecondGroup, u"Κληρονόμοι"_s);
    EXPECT_EQ(Shown(d.First), QStringList{u"1||999999999|ΑΠΟΒΙΩΣΑΣ||"_s});
    EXPECT_EQ(Shown(d.Second), (QStringList{u"1|1ος Κληρονόμος|000000031|ΚΛΗΡΟΝΟΜΟΣ1||"_s,
                                            u"3|3ος Κληρονόμος|000000033|ΚΛΗΡΟΝΟΜΟΣ3||"_s}));
}

} // namespace
