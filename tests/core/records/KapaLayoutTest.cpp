#include <gtest/gtest.h>

#include "core/records/KapaLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// Every offset below is typed in from the stored record's description, not from the layout's
// formula, so that a slip in either shows.

// The common part of every Κ sheet and the blocks of the residence, the car parks and
// industrial buildings, and the farm buildings and warehouses, field by field.
TEST(Layouts, TheBuildingSheetsKeepTheStoredOffsets) {
    using namespace KapaLayout;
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

        {K4::cb401.offset, 407},
        {K4::cb402.offset, 408},
        {K4::cb403.offset, 409},
        {K4::cb404.offset, 410},
        {K4::cb405.offset, 411},
        {K4::cb406.offset, 412},
        {K4::cb407.offset, 413},
        {K4::cb408.offset, 414},
        {K4::cb409.offset, 415},
        {K4::cb410.offset, 416},
        {K4::cb411.offset, 417},
        {K4::cb412.offset, 418},
        {K4::cb413.offset, 419},
        {K4::cb414.offset, 420},
        {K4::cb415.offset, 421},
        {K4::cb416.offset, 422},
        {K4::cb417.offset, 423},
        {K4::cb418.offset, 424},
        {K4::cbPleist.offset, 425},
        {K4::cb405a.offset, 426},
        {K4::Expropriated.offset, 424},
        {K4::ed401.offset, 507},
        {K4::ed402.offset, 523},
        {K4::ed403.offset, 539},
        {K4::ed404.offset, 555},
        {K4::ed405.offset, 571},
        {K4::ed406.offset, 587},
        {K4::ed407.offset, 603},
        {K4::ed408.offset, 619},
        {K4::ed409.offset, 635},
        {K4::ed410.offset, 651},
        {K4::ed411.offset, 667},
        {K4::ed412.offset, 683},
        {K4::ed413.offset, 699},
        {K4::ed414.offset, 715},
        {K4::ed415.offset, 731},
        {K4::ed416.offset, 747},
        {K4::ed417.offset, 763},
        {K4::ed418.offset, 779},
        {K4::ed419.offset, 795},
        {K4::ed420.offset, 811},
        {K4::ed421.offset, 827},
        {K4::ed422.offset, 843},
        {K4::ed423.offset, 859},
        {K4::ed424.offset, 875},
        {K4::ed425.offset, 891},
        {K4::ed426.offset, 907},
        {K4::ed427.offset, 923},
        {K4::ed428.offset, 939},
        {K4::ed429.offset, 955},
        {K4::ed430.offset, 971},
        {K4::ed431.offset, 987},
        {K4::ed432.offset, 1003},
        {K4::ed433.offset, 1019},
        {K4::ed434.offset, 1035},

        {K5::cb501.offset, 407},
        {K5::cb502.offset, 408},
        {K5::cb503.offset, 409},
        {K5::cb504.offset, 410},
        {K5::cb505.offset, 411},
        {K5::cb506.offset, 412},
        {K5::cb507.offset, 413},
        {K5::cb508.offset, 414},
        {K5::cb509.offset, 415},
        {K5::cb510.offset, 416},
        {K5::cb511.offset, 417},
        {K5::cb512.offset, 418},
        {K5::cb513.offset, 419},
        {K5::cb514.offset, 420},
        {K5::cb515.offset, 421},
        {K5::cb516.offset, 422},
        {K5::cb517.offset, 423},
        {K5::cbPleist.offset, 424},
        {K5::cb506a.offset, 425},
        {K5::Expropriated.offset, 423},
        {K5::ed501.offset, 507},
        {K5::ed502.offset, 523},
        {K5::ed503.offset, 539},
        {K5::ed504.offset, 555},
        {K5::ed505.offset, 571},
        {K5::ed506.offset, 587},
        {K5::ed507.offset, 603},
        {K5::ed508.offset, 619},
        {K5::ed509.offset, 635},
        {K5::ed510.offset, 651},
        {K5::ed511.offset, 667},
        {K5::ed512.offset, 683},
        {K5::ed513.offset, 699},
        {K5::ed514.offset, 715},
        {K5::ed515.offset, 731},
        {K5::ed516.offset, 747},
        {K5::ed517.offset, 763},
        {K5::ed518.offset, 779},
        {K5::ed519.offset, 795},
        {K5::ed520.offset, 811},
        {K5::ed521.offset, 827},
        {K5::ed522.offset, 843},
        {K5::ed523.offset, 859},
        {K5::ed524.offset, 875},
        {K5::ed525.offset, 891},
        {K5::ed526.offset, 907},
    };
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
}

// Texts longer than their field are cut to it and leave the next field alone; the kept area
// is its length byte at 1499 and its text from 1500.
TEST(Layouts, TheBuildingSheetsTextsStayInTheirFields) {
    using namespace KapaLayout;
    RecordImage image(Size);
    image.Set(Etos, u"2021"_s);
    image.Set(Plateia, true);
    image.Set(Nomarxia, QString(60, u'Α'));
    image.Set(DOY, QString(40, u'Δ'));
    image.Set(Perimetros, QString(120, u'Π'));
    image.Set(TotalSurf, u"1.250,500"_s);

    EXPECT_EQ(image.Get(DOY), QString(30, u'Δ'));
    EXPECT_EQ(image.Get(Perimetros), QString(100, u'Π'));
    EXPECT_EQ(image.Get(Nomarxia), QString(50, u'Α'));
    EXPECT_EQ(image.Get(Etos), u"2021"_s);
    EXPECT_TRUE(image.Get(Plateia));
    EXPECT_EQ(image.Get(Dimos), QString());

    EXPECT_EQ(image.Get(TotalSurf), u"1.250,500"_s);
    EXPECT_EQ(quint8(image.bytes()[1499]), 9);
    EXPECT_EQ(image.bytes().mid(1500, 9), QByteArray("1.250,500"));
}
