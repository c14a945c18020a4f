/*
 * Pins the byte layout of the zone work image. It checks the location record's offsets against the
 * stored values, and where the zone and SAO keys are encoded inside it. It also checks that
 * clearing the results zeroes only their bytes, and that frontage rows and the grid focus byte lie
 * after the 716-byte location record without overlapping.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/zone/ZoneWork.h"

// The location record lies whole in every stored value sheet: each offset must be the stored
// one, whatever the code's constants say.
TEST(ZoneWorkLayout, TheLocationRecordKeepsTheStoredOffsets) {
    // Each pair holds the constant from code and the offset stored in saved sheets.
    const std::pair<int, int> offsets[] = {
        {loc::DimosCode, 0},       {loc::Periferia, 4},        {loc::PerEnotita, 55},
        {loc::Dimos, 106},         {loc::DimEnotita, 157},     {loc::Oikismos, 208},
        {loc::ProgramCode, 259},   {loc::MainDistrict, 263},   {loc::MainName, 265},
        {loc::MainCode, 296},      {loc::SqrDimos, 298},       {loc::SqrBlock, 300},
        {loc::SideStreet(1), 302}, {loc::SideStreet(6), 312},  {loc::BlockZone, 314},
        {loc::SideZone(1), 316},   {loc::SideSE(1), 328},      {loc::SideSAO(1), 340},
        {loc::SideSAO2(1), 352},   {loc::SideSAO2(6), 362},    {loc::ZoneKey, 364},
        {loc::SAOKey, 396},        {loc::PlotFront(1), 410},   {loc::PlotFront(7), 416},
        {loc::PropFront(1), 417},  {loc::PropFront(7), 423},   {loc::Position(1), 424},
        {loc::Position(3), 426},   {loc::BelowGround, 427},    {loc::Interior, 428},
        {loc::Reserved429, 429},   {loc::Asked(1), 430},       {loc::Asked(6), 435},
        {loc::Reserved436, 436},   {loc::ProsopsSide(1), 437}, {loc::ProsopsSide(7), 443},
        {loc::FrontDistrict, 444}, {loc::FrontName, 446},      {loc::FrontCode, 477},
        {loc::Results, 479},       {loc::ChosenSlot(1), 479},  {loc::ChosenSlot(6), 484},
        {loc::BaseRow, 485},       {loc::BaseSlot, 486},       {loc::WinRow, 487},
        {loc::ResZone, 488},       {loc::ResTZ, 501},          {loc::ResSE, 505},
        {loc::ResSAO, 511},        {loc::ResTSAO, 522},        {loc::ResSO, 528},
        {loc::ResTO, 534},         {loc::ResK, 538},           {loc::ResTSO, 544},
        {loc::Number, 550},        {loc::Reserved, 554},       {loc::Size, 716},
    };
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
    // Each field ends where the next begins.
    EXPECT_EQ(loc::MainName + 1 + loc::StreetNameCapacity, loc::MainCode);
    EXPECT_EQ(loc::FrontName + 1 + loc::StreetNameCapacity, loc::FrontCode);
    EXPECT_EQ(loc::ResZone + 1 + loc::ResZoneCapacity, loc::ResTZ);
    EXPECT_EQ(loc::ResSAO + 1 + loc::ResSAOCapacity, loc::ResTSAO);
    EXPECT_EQ(loc::Number + 1 + loc::NumberCapacity, loc::Reserved);
    // The record ends 162 reserved bytes after Reserved starts, 554 + 162 = 716.
    EXPECT_EQ(loc::Reserved + 162, loc::Size);
    // The results run from 479 up to Number at 550, 71 bytes.
    EXPECT_EQ(loc::Results + loc::ResultsSize, loc::Number);
}

TEST(ZoneWorkLayout, TheKeysLieWhereTheBlockRowEnds) {
    TZoneWorkRec w;
    // The image holds 1712 bytes, more than the 716-byte location record, leaving room for the
    // frontage rows and the grid focus byte.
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
    // The zone key starts at 364 and ends at 396: municipality, a 15-character name at 366, code,
    // a one-character linear mark, a 32-bit price able to hold 70000, then ZSE, ZSO and TSO.
    EXPECT_EQ(im.Int16(364), 94);
    EXPECT_EQ(im.String(366, 15), QStringLiteral("ΑΝ"));
    EXPECT_EQ(im.Int16(382), 9405);
    EXPECT_EQ(im.String(384, 1), QStringLiteral("Ν"));
    EXPECT_EQ(im.Int32(386), 70000);
    EXPECT_EQ(im.Int16(390), 150);
    EXPECT_EQ(im.Int16(392), -2);
    EXPECT_EQ(im.Int16(394), 40);
    // The SAO key follows at 396: municipality, a seven-character name at 398, code, and price at
    // 408.
    EXPECT_EQ(im.Int16(396), 94);
    EXPECT_EQ(im.String(398, 7), QStringLiteral("XII"));
    EXPECT_EQ(im.Int16(406), 9402);
    EXPECT_EQ(im.Int16(408), 120);
    EXPECT_EQ(im.Byte(410), 0); // the flags begin after the SAO key

    const ZoneKeyFields back = w.ZoneKey();
    EXPECT_EQ(back.Zone, zone.Zone);
    EXPECT_EQ(back.ZonePrice, zone.ZonePrice);
    EXPECT_EQ(w.SAOKey().SAO, sao.SAO);
}

TEST(ZoneWorkLayout, ClearingTheResultsTouchesNothingElse) {
    TZoneWorkRec w;
    // Filling every byte with 0x5a makes any byte that clearing touches stand out.
    w.Image.SetSlice(0, QByteArray(zw::Size, '\x5a'));
    w.ClearResults();
    // The bytes just before and just after the results keep the fill, so only 479 to 549 are
    // cleared.
    EXPECT_EQ(w.Image.Byte(478), 0x5a);
    for (int o = 479; o <= 549; ++o)
        ASSERT_EQ(w.Image.Byte(o), 0) << o;
    EXPECT_EQ(w.Image.Byte(550), 0x5a);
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
    w.Image.SetByte(zw::GridFocus, 1);
    // Writing all six rows leaves the whole location record zero, so the rows lie past it.
    EXPECT_EQ(w.Image.Slice(0, loc::Size), QByteArray(loc::Size, '\0'));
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
    // Row 6 ends exactly at the grid focus byte, so the rows and the focus flag are adjacent and
    // do not overlap.
    EXPECT_EQ(zw::Row(6) + zw::RowSize, zw::GridFocus);
    w.ClearRows();
    EXPECT_EQ(w.Row(3).Slots[1].Price, 0);
    // ClearRows zeroes the rows but keeps the focus byte set.
    EXPECT_EQ(w.Image.Byte(zw::GridFocus), 1);
}
