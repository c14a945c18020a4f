#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

// The engine's working record: its head is the location record (LocationLayout, tested with
// the core's layouts); the offsets below are typed in from the record's description.

TEST(ZoneWorkLayout, TheKeysLieWhereTheBlockRowEnds) {
    TZoneWorkRec w;
    EXPECT_EQ(w.Image.size(), 1712);
    ZoneKeyFields zone;
    zone.DimCode = 94;
    zone.Zone = QStringLiteral("ΑΝ");
    zone.Code = 9405;
    zone.Linear = QStringLiteral("Ν");
    zone.ZonePrice = 70000;
    zone.ZSE = 150;
    zone.ZSO = -2;
    zone.TSO = 40;
    w.SetZoneKey(zone);
    SAOKeyFields sao{94, QStringLiteral("XII"), 9402, 120};
    w.SetSAOKey(sao);

    const RecordImage& im = w.Image;
    EXPECT_EQ(im.Get(Int16Field{364}), 94);
    EXPECT_EQ(im.Get(TextField{366, 15}), QStringLiteral("ΑΝ"));
    EXPECT_EQ(im.Get(Int16Field{382}), 9405);
    EXPECT_EQ(im.Get(TextField{384, 1}), QStringLiteral("Ν"));
    EXPECT_EQ(im.Get(Int32Field{386}), 70000);
    EXPECT_EQ(im.Get(Int16Field{390}), 150);
    EXPECT_EQ(im.Get(Int16Field{392}), -2);
    EXPECT_EQ(im.Get(Int16Field{394}), 40);
    EXPECT_EQ(im.Get(Int16Field{396}), 94);
    EXPECT_EQ(im.Get(TextField{398, 7}), QStringLiteral("XII"));
    EXPECT_EQ(im.Get(Int16Field{406}), 9402);
    EXPECT_EQ(im.Get(Int16Field{408}), 120);
    EXPECT_EQ(im.Get(ByteField{410}), 0); // the flags begin after the SAO key

    const ZoneKeyFields back = w.ZoneKey();
    EXPECT_EQ(back.Zone, zone.Zone);
    EXPECT_EQ(back.ZonePrice, zone.ZonePrice);
    EXPECT_EQ(w.SAOKey().SAO, sao.SAO);
}

// A key reads back as the record keeps it, each time it is read: a name cut to its width, a
// letter the code page lacks as "?", and whatever was written straight into the record since.
TEST(ZoneWorkLayout, KeysReadBackAsTheRecordKeepsThem) {
    struct Case {
        QString zone, linear, sao;
        QString zoneRead, linearRead, saoRead;
    };
    const Case cases[] = {
        {u"ΑΝ"_s, u"Ν"_s, u"XII"_s, u"ΑΝ"_s, u"Ν"_s, u"XII"_s},
        {u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡ"_s, u"NN"_s, u"XXXVIIIα"_s, u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟ"_s, u"N"_s,
         u"XXXVIII"_s},
        {u"ÜΑ"_s, u"Ł"_s, u"Ę1"_s, u"?Α"_s, u"?"_s, u"?1"_s},
        {QString(), QString(), QString(), QString(), QString(), QString()},
    };
    TZoneWorkRec w;
    for (const Case& c : cases) {
        ZoneKeyFields zone;
        zone.DimCode = 94;
        zone.Zone = c.zone;
        zone.Linear = c.linear;
        zone.ZonePrice = 1200;
        const SAOKeyFields sao{94, c.sao, 9402, 120};
        for (int twice = 0; twice < 2; ++twice) {
            w.SetZoneKey(zone);
            w.SetSAOKey(sao);
            for (int read = 0; read < 2; ++read) {
                EXPECT_EQ(w.ZoneKey().Zone, c.zoneRead) << c.zone.toStdString();
                EXPECT_EQ(w.ZoneKey().Linear, c.linearRead) << c.zone.toStdString();
                EXPECT_EQ(w.ZoneKey().ZonePrice, 1200);
                EXPECT_EQ(w.SAOKey().SAO, c.saoRead) << c.sao.toStdString();
            }
        }
        const QByteArray written = w.Image.bytes();
        w.Image.Set(TextField{366, 15}, u"Ω"_s);
        w.Image.Set(Int16Field{406}, 77);
        EXPECT_EQ(w.ZoneKey().Zone, u"Ω"_s);
        EXPECT_EQ(w.SAOKey().Code, 77);
        // Setting the key again writes it again, whatever was read in between.
        w.SetZoneKey(zone);
        w.SetSAOKey(sao);
        EXPECT_EQ(w.Image.bytes(), written) << c.zone.toStdString();
    }
    // A key read from bytes the setter would not write is written whole when set back.
    w.Image.Set(ByteField{366}, 20);     // a name's length beyond its width
    w.Image.Set(ByteField{366 + 9}, 65); // a byte after the name
    w.Image.Set(ByteField{398}, 1);
    w.Image.Set(ByteField{398 + 1}, 0xAA); // a byte the code page leaves out
    TZoneWorkRec fresh;
    fresh.SetZoneKey(w.ZoneKey());
    fresh.SetSAOKey(w.SAOKey());
    w.SetZoneKey(w.ZoneKey());
    w.SetSAOKey(w.SAOKey());
    EXPECT_EQ(w.Image.Get(BytesField{364, 46}), fresh.Image.Get(BytesField{364, 46}));
    EXPECT_EQ(w.Image.Get(TextField{398, 7}), u"?"_s);
}

TEST(ZoneWorkLayout, ClearingTheResultsTouchesNothingElse) {
    TZoneWorkRec w;
    w.Image.Set(BytesField{0, 1712}, QByteArray(1712, '\x5a'));
    w.ClearResults();
    EXPECT_EQ(w.Image.Get(ByteField{478}), 0x5a);
    for (int o = 479; o <= 549; ++o)
        ASSERT_EQ(w.Image.Get(ByteField{o}), 0) << o;
    EXPECT_EQ(w.Image.Get(ByteField{550}), 0x5a);
    EXPECT_EQ(w.Location().size(), 716);
}

TEST(ZoneWorkLayout, FrontageRowsFollowTheHeadAndDoNotOverlap) {
    TZoneWorkRec w;
    for (int row = 1; row <= 6; ++row) {
        TFrontageRow r;
        for (int s = 0; s < 4; ++s)
            r.Slots[s] = {QStringLiteral("Z%1%2").arg(row).arg(s),
                          quint8(s == 1),
                          1000 * row + s,
                          1.25,
                          quint8(s == 2 ? 2 : 0),
                          -2,
                          40};
        r.SE = -15.2;
        r.BlockCode = row == 1 ? 101 : 0;
        r.SAO = QStringLiteral("XII");
        r.TSAO = 1.2;
        r.SAO2 = QStringLiteral("VIII");
        r.TSAO2 = 0.8;
        w.SetRow(row, r);
    }
    w.Image.Set(ZoneWorkLayout::GridFocus, true);
    EXPECT_EQ(w.Image.Get(BytesField{0, 716}), QByteArray(716, '\0'));
    for (int row = 1; row <= 6; ++row) {
        const TFrontageRow r = w.Row(row);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(r.Slots[s].Name, QStringLiteral("Z%1%2").arg(row).arg(s));
            EXPECT_EQ(r.Slots[s].Price, 1000 * row + s);
            EXPECT_EQ(r.Slots[s].Mark, s == 2 ? 2 : 0);
            EXPECT_NEAR(r.Slots[s].SE, 1.25, 1e-9);
            EXPECT_EQ(r.Slots[s].SO, -2);
            EXPECT_EQ(r.Slots[s].TSO, 40);
        }
        EXPECT_NEAR(r.SE, -15.2, 1e-9);
        EXPECT_EQ(r.BlockCode, row == 1 ? 101 : 0);
        EXPECT_EQ(r.SAO2, QStringLiteral("VIII"));
        EXPECT_NEAR(r.TSAO2, 0.8, 1e-9);
    }
    EXPECT_EQ(ZoneWorkLayout::Row(1), 722);
    EXPECT_EQ(ZoneWorkLayout::Slot(2, 3), 722 + 154 + 3 * 29);
    EXPECT_EQ(ZoneWorkLayout::GridFocus.offset, 722 + 6 * 154);
    w.ClearRows();
    EXPECT_EQ(w.Row(3).Slots[1].Price, 0);
    EXPECT_TRUE(w.Image.Get(ZoneWorkLayout::GridFocus));
}
