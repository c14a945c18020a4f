#include <gtest/gtest.h>

#include "core/records/KapaLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// Every offset below is typed in from the stored record's description, not from the layout's
// formula, so that a slip in either shows.

// The common part of every Κ sheet and the residence's, the detached house's and the professional
// premises' blocks, field by field.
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

        {K2::cb201.offset, 407},
        {K2::cb202.offset, 408},
        {K2::cb203.offset, 409},
        {K2::cb204.offset, 410},
        {K2::cb205.offset, 411},
        {K2::cb206.offset, 412},
        {K2::cb207.offset, 413},
        {K2::cb208.offset, 414},
        {K2::cb209.offset, 415},
        {K2::cb210.offset, 416},
        {K2::cb211.offset, 417},
        {K2::cb212.offset, 418},
        {K2::cb213.offset, 419},
        {K2::cb214.offset, 420},
        {K2::cb215.offset, 421},
        {K2::cb216.offset, 422},
        {K2::cb217.offset, 423},
        {K2::cb218.offset, 424},
        {K2::cb219.offset, 425},
        {K2::cb220.offset, 426},
        {K2::Expropriated.offset, 426},

        {K2::ed201.offset, 507},
        {K2::ed202.offset, 523},
        {K2::ed203.offset, 539},
        {K2::ed204.offset, 555},
        {K2::ed205.offset, 571},
        {K2::ed206.offset, 587},
        {K2::ed207.offset, 603},
        {K2::ed208.offset, 619},
        {K2::ed209.offset, 635},
        {K2::ed210.offset, 651},
        {K2::ed211.offset, 667},
        {K2::ed212.offset, 683},
        {K2::ed213.offset, 699},
        {K2::ed214.offset, 715},
        {K2::ed215.offset, 731},
        {K2::ed216.offset, 747},
        {K2::ed217.offset, 763},
        {K2::ed218.offset, 779},
        {K2::ed219.offset, 795},
        {K2::ed220.offset, 811},
        {K2::ed221.offset, 827},
        {K2::ed222.offset, 843},
        {K2::ed223.offset, 859},
        {K2::ed224.offset, 875},
        {K2::ed225.offset, 891},
        {K2::ed226.offset, 907},
        {K2::ed227.offset, 923},
        {K2::ed228.offset, 939},
        {K2::ed229.offset, 955},
        {K2::ed230.offset, 971},
        {K2::ed231.offset, 987},
        {K2::ed232.offset, 1003},

        {K3::cb301.offset, 407},
        {K3::cb302.offset, 408},
        {K3::cb303.offset, 409},
        {K3::cb304.offset, 410},
        {K3::cb305.offset, 411},
        {K3::cb306.offset, 412},
        {K3::cb307.offset, 413},
        {K3::cb308.offset, 414},
        {K3::cb309.offset, 415},
        {K3::cb310.offset, 416},
        {K3::cb311.offset, 417},
        {K3::cb312.offset, 418},
        {K3::cb313.offset, 419},
        {K3::cb314.offset, 420},
        {K3::cb315.offset, 421},
        {K3::cb316.offset, 422},
        {K3::cb317.offset, 423},
        {K3::cb318.offset, 424},
        {K3::cb319.offset, 425},
        {K3::cb320.offset, 426},
        {K3::cb321.offset, 427},
        {K3::cb322.offset, 428},
        {K3::cb306a.offset, 429},
        {K3::cb308a.offset, 430},
        {K3::Expropriated.offset, 428},

        {K3::ed301.offset, 507},
        {K3::ed302.offset, 523},
        {K3::ed303.offset, 539},
        {K3::ed304.offset, 555},
        {K3::ed305.offset, 571},
        {K3::ed308.offset, 619},
        {K3::ed309.offset, 635},
        {K3::ed310.offset, 651},
        {K3::ed311.offset, 667},
        {K3::ed312.offset, 683},
        {K3::ed315.offset, 731},
        {K3::ed316.offset, 747},
        {K3::ed317.offset, 763},
        {K3::ed318.offset, 779},
        {K3::ed319.offset, 795},
        {K3::ed320.offset, 811},
        {K3::ed321.offset, 827},
        {K3::ed322.offset, 843},
        {K3::ed323.offset, 859},
        {K3::ed324.offset, 875},
        {K3::ed325.offset, 891},
        {K3::ed326.offset, 907},
        {K3::ed327.offset, 923},
        {K3::ed328.offset, 939},
        {K3::ed329.offset, 955},
        {K3::ed330.offset, 971},
        {K3::ed331.offset, 987},
        {K3::ed332.offset, 1003},
        {K3::ed333.offset, 1019},
        {K3::ed334.offset, 1035},
        {K3::ed335.offset, 1051},
        {K3::ed336.offset, 1067},
        {K3::ed337.offset, 1083},
        {K3::ed338.offset, 1099},
        {K3::ed339.offset, 1115},
        {K3::ed340.offset, 1131},
        {K3::ed320a.offset, 1147},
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
