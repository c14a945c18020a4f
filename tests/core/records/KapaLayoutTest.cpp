/*
 * Checks the Κ building sheets' layout against byte offsets written down from the stored record,
 * and checks that a RecordImage of that size keeps over-long texts inside their fields. The first
 * test pairs each layout constant with a typed-in number and compares them in one loop. The second
 * writes texts longer than their fields and reads them back. It also checks the raw length byte
 * and the text of one box.
 */
#include <gtest/gtest.h>

#include "core/records/KapaLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// Every offset below is typed in from the stored record's description, not from the layout's
// formula, so that a slip in either shows.

// The common part of every Κ sheet and the residence's, the sports facility's and the
// uncategorised building's blocks, field by field.
TEST(Layouts, TheBuildingSheetsKeepTheStoredOffsets) {
    using namespace KapaLayout;
    // Each pair holds the layout's value first and the stored number second. The spacing follows
    // from the numbers: check bytes are one apart from 407, boxes are 16 apart from 507 (ed140 =
    // 507 + 16 * 39 = 1131), and the four persons of 283 bytes run from 1567 to 2699. Some entries
    // check ends rather than offsets: Boxes ends at 1567, where the persons start, and
    // AxiesCalcDate ends at Size once its length byte and capacity are added.
    const std::pair<int, int> offsets[] = {
        {DOY.offset, 0},
        {Etos.offset, 31},
        {Ektimisi.offset, 42},
        {Nomarxia.offset, 53},
        {Dimos.offset, 104},
        {DimDiam.offset, 155},
        {Thesi.offset, 206},
        {Dromos.offset, 257},
        {Perimetros.offset, 288},
        {Plateia.offset, 389},
        {Doyleia.offset, 390},
        {Ekkinisi.offset, 391},
        {CheckBytes.offset, 407},
        {CheckBytes.size, 100},
        {Boxes.offset, 507},
        {Boxes.size, 1060},
        {KindRegion.offset, 407},
        {KindRegion.offset + KindRegion.size, 1567},
        {TotalSurf.offset, 1499},
        {Persons, 1567},
        {Persons + SheetPerson::Size, 1850}, // person 2
        {Persons + SheetPerson::Size * PersonCount, 2699},
        {AdeiaDate.offset, 2699},
        {AxiesCalcDate.offset, 2710},
        {AxiesCalcDate.offset + 1 + AxiesCalcDate.capacity, Size},

        {K1::cb101.offset, 407},
        {K1::cb102.offset, 408},
        {K1::cb103.offset, 409},
        {K1::cb104.offset, 410},
        {K1::cb105.offset, 411},
        {K1::cb106.offset, 412},
        {K1::cb107.offset, 413},
        {K1::cb108.offset, 414},
        {K1::cb109.offset, 415},
        {K1::cb110.offset, 416},
        {K1::cb111.offset, 417},
        {K1::cb112.offset, 418},
        {K1::cb113.offset, 419},
        {K1::cb114.offset, 420},
        {K1::cb115.offset, 421},
        {K1::cb116.offset, 422},
        {K1::cb117.offset, 423},
        {K1::cb118.offset, 424},
        {K1::cb119.offset, 425},
        {K1::cb120.offset, 426},
        {K1::cb121.offset, 427},
        {K1::cb122.offset, 428},
        {K1::Expropriated.offset, 428},

        {K1::ed101.offset, 507},
        {K1::ed102.offset, 523},
        {K1::ed103.offset, 539},
        {K1::ed104.offset, 555},
        {K1::ed105.offset, 571},
        {K1::ed106.offset, 587},
        {K1::ed107.offset, 603},
        {K1::ed108.offset, 619},
        {K1::ed109.offset, 635},
        {K1::ed110.offset, 651},
        {K1::ed111.offset, 667},
        {K1::ed112.offset, 683},
        {K1::ed113.offset, 699},
        {K1::ed114.offset, 715},
        {K1::ed115.offset, 731},
        {K1::ed116.offset, 747},
        {K1::ed117.offset, 763},
        {K1::ed118.offset, 779},
        {K1::ed119.offset, 795},
        {K1::ed120.offset, 811},
        {K1::ed121.offset, 827},
        {K1::ed122.offset, 843},
        {K1::ed123.offset, 859},
        {K1::ed124.offset, 875},
        {K1::ed125.offset, 891},
        {K1::ed126.offset, 907},
        {K1::ed127.offset, 923},
        {K1::ed128.offset, 939},
        {K1::ed129.offset, 955},
        {K1::ed130.offset, 971},
        {K1::ed131.offset, 987},
        {K1::ed132.offset, 1003},
        {K1::ed133.offset, 1019},
        {K1::ed134.offset, 1035},
        {K1::ed135.offset, 1051},
        {K1::ed136.offset, 1067},
        {K1::ed137.offset, 1083},
        {K1::ed138.offset, 1099},
        {K1::ed139.offset, 1115},
        {K1::ed140.offset, 1131},

        {K8::cb801.offset, 407},
        {K8::cb802.offset, 408},
        {K8::cb803.offset, 409},
        {K8::cb804.offset, 410},
        {K8::cb805.offset, 411},
        {K8::cb806.offset, 412},
        {K8::cb807.offset, 413},
        {K8::cb808.offset, 414},
        {K8::cb809.offset, 415},
        {K8::cb810.offset, 416},
        {K8::cb811.offset, 417},
        {K8::cb812.offset, 418},
        {K8::cb813.offset, 419},
        {K8::Expropriated.offset, 419},

        {K8::ed801.offset, 507},
        {K8::ed802.offset, 523},
        {K8::ed803.offset, 539},
        {K8::ed804.offset, 555},
        {K8::ed805.offset, 571},
        {K8::ed806.offset, 587},
        {K8::ed807.offset, 603},
        {K8::ed808.offset, 619},
        {K8::ed809.offset, 635},
        {K8::ed810.offset, 651},
        {K8::ed811.offset, 667},
        {K8::ed812.offset, 683},
        {K8::ed813.offset, 699},
        {K8::ed814.offset, 715},
        {K8::ed815.offset, 731},
        {K8::ed816.offset, 747},
        {K8::ed817.offset, 763},
        {K8::ed818.offset, 779},
        {K8::ed819.offset, 795},
        {K8::ed820.offset, 811},
        {K8::ed821.offset, 827},
        {K8::ed822.offset, 843},
        {K8::ed823.offset, 859},
        {K8::ed824.offset, 875},

        {K9::cb901.offset, 407},
        {K9::cb902.offset, 408},
        {K9::cb903.offset, 409},
        {K9::cb904.offset, 410},
        {K9::cb905.offset, 411},
        {K9::cb906.offset, 412},
        {K9::cb907.offset, 413},
        {K9::cb908.offset, 414},
        {K9::cb909.offset, 415},
        {K9::cb910.offset, 416},
        {K9::cb911.offset, 417},
        {K9::cb912.offset, 418},
        {K9::cb913.offset, 419},
        {K9::cb914.offset, 420},
        {K9::cb915.offset, 421},
        {K9::Expropriated.offset, 421},

        {K9::ed901.offset, 507},
        {K9::ed902.offset, 523},
        {K9::ed903.offset, 539},
        {K9::ed904.offset, 555},
        {K9::ed905.offset, 571},
        {K9::ed906.offset, 587},
        {K9::ed907.offset, 603},
        {K9::ed908.offset, 619},
        {K9::ed909.offset, 635},
        {K9::ed910.offset, 651},
        {K9::ed911.offset, 667},
        {K9::ed912.offset, 683},
        {K9::ed913.offset, 699},
        {K9::ed914.offset, 715},
        {K9::ed915.offset, 731},
        {K9::ed916.offset, 747},
        {K9::ed917.offset, 763},
        {K9::ed918.offset, 779},
        {K9::ed919.offset, 795},
        {K9::ed920.offset, 811},
        {K9::ed921.offset, 827},
        {K9::ed922.offset, 843},
        {K9::ed923.offset, 859},
        {K9::ed924.offset, 875},
    };
    // A mismatch prints both numbers but not which field it was, so the stored value is the clue
    // for finding the row.
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
}

// Texts longer than their field are cut to it and leave the next field alone; the kept area
// is its length byte at 1499 and its text from 1500.
TEST(Layouts, TheBuildingSheetsTextsStayInTheirFields) {
    using namespace KapaLayout;
    RecordImage image(Size);
    // Etos and Plateia are written first because DOY's spill would land on Etos and Perimetros's
    // spill on Plateia, so their read-back values catch a text that was not cut at its field.
    image.Set(Etos, u"2021"_s);
    image.Set(Plateia, true);
    image.Set(Nomarxia, QString(60, u'Α'));
    image.Set(DOY, QString(40, u'Δ'));
    image.Set(Perimetros, QString(120, u'Π'));
    image.Set(TotalSurf, u"1.250,500"_s);

    // The kept lengths come from where the next field starts: DOY keeps 30 because Etos starts at
    // 31, after DOY's length byte; Perimetros keeps 100 because Plateia starts at 389 = 288 + 1 +
    // 100; Nomarxia keeps 50 because Dimos starts at 104 = 53 + 1 + 50.
    EXPECT_EQ(image.Get(DOY), QString(30, u'Δ'));
    EXPECT_EQ(image.Get(Perimetros), QString(100, u'Π'));
    EXPECT_EQ(image.Get(Nomarxia), QString(50, u'Α'));
    EXPECT_EQ(image.Get(Etos), u"2021"_s);
    EXPECT_TRUE(image.Get(Plateia));
    // Dimos was never set and follows Nomarxia, so reading it back empty shows that Nomarxia's 60
    // characters stopped at 50.
    EXPECT_EQ(image.Get(Dimos), QString());

    EXPECT_EQ(image.Get(TotalSurf), u"1.250,500"_s);
    // The raw bytes are checked as well as Get, so a reader and a writer that agreed on a wrong
    // format would still fail here. 9 is the length of the nine-character text, and mid(1500, 9)
    // takes exactly those characters.
    EXPECT_EQ(quint8(image.bytes()[1499]), 9);
    EXPECT_EQ(image.bytes().mid(1500, 9), QByteArray("1.250,500"));
}
