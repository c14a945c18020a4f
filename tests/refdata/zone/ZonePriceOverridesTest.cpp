/*
 * Checks the fixed list of twenty zone price corrections. Each correction is bound to a zones
 * table path, an inclusive date range, a municipality code and an exact zone name.
 * OverriddenZonePrice is probed at each range's edges, and again with one key part changed at a
 * time. FillZoneSlot is checked for how it copies a zone key into a slot and puts in a corrected
 * price. ApplyZonePriceOverrides is run on fixture-opened tables, where the open edition and
 * RefData().ZoneCalcDate decide.
 */
#include <gtest/gtest.h>

#include "refdata/store/RefFixture.h"
#include "refdata/zone/ZonePriceOverrides.h"

namespace {

const QString k2015 = QStringLiteral("DBCnst11\\Zones.DB");
const QString k2016 = QStringLiteral("DBCnst16\\Zones.DB");
const QString k2018 = QStringLiteral("DBCnst16\\Zones_2018.DB");

struct Correction {
    QString table;
    QString from;
    QString to; // empty: open-ended
    qint16 dimCode;
    QString zone;
    qint32 price;
};

// The twenty corrections, as published.
const QList<Correction>& Corrections() {
    static const QList<Correction> all = {
        {k2016, "2016/06/08", "2018/12/31", 94, "Α", 3600},
        {k2016, "2016/06/08", "2018/12/31", 94, "Γ", 3250},
        {k2016, "2016/06/08", "2018/12/31", 97, "Β", 3150},
        {k2016, "2016/06/08", "2018/12/31", 97, "ΣΤ", 2550},
        {k2018, "2019/10/02", "", 1, "ΚΕ", 3250},
        {k2018, "2019/10/02", "", 55, "Ε", 2000},
        {k2018, "2019/10/02", "", 94, "Α", 3750},
        {k2018, "2019/10/02", "", 94, "Β", 4700},
        {k2018, "2019/10/02", "", 94, "Γ", 3300},
        {k2018, "2019/10/02", "", 94, "Δ", 3350},
        {k2018, "2019/10/02", "", 97, "Α", 3950},
        {k2018, "2019/10/02", "", 97, "Β", 3100},
        {k2018, "2019/10/02", "", 97, "ΣΤ", 2800},
        {k2018, "2019/10/02", "", 1196, "Α", 900},
        {k2018, "2019/10/02", "", 1232, "Α", 850},
        {k2018, "2019/10/02", "", 4225, "Α", 1000},
        {k2018, "2019/12/18", "", 370, "ΣΤ", 950},
        {k2018, "2019/12/18", "", 1197, "Α", 1100},
        {k2018, "2019/12/18", "", 1198, "Α", 800},
        {k2018, "2019/12/18", "", 1199, "Β", 950},
    };
    return all;
}

// Steps a yyyy/MM/dd date back one day through QDate, so month and year ends roll over; for
// example, 2019/10/02 gives 2019/10/01.
QString DayBefore(const QString& date) {
    return QDate::fromString(date, QStringLiteral("yyyy/MM/dd"))
        .addDays(-1)
        .toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

TEST(ZonePriceOverrides, EachCorrectionHoldsForItsTableDatesAndZoneOnly) {
    // The count pins the table to exactly the entries listed, so an extra or dropped correction
    // fails here even when every listed one matches.
    EXPECT_EQ(ZonePriceOverrides().size(), 20u);
    for (const Correction& c : Corrections()) {
        const std::string what =
            (c.table + QLatin1Char(' ') + QString::number(c.dimCode) + QLatin1Char(' ') + c.zone)
                .toStdString();
        EXPECT_EQ(OverriddenZonePrice(c.table, c.from, c.dimCode, c.zone), c.price) << what;
        // Open-ended corrections are probed far ahead at 2099/12/31, and closed ones on their last
        // day, so the end of each range is inclusive.
        const QString last = c.to.isEmpty() ? QStringLiteral("2099/12/31") : c.to;
        EXPECT_EQ(OverriddenZonePrice(c.table, last, c.dimCode, c.zone), c.price) << what;
        // The day before the start must give nothing (2016/06/07 for the 2016/06/08 entries), so
        // the start is the first covered day.
        EXPECT_FALSE(OverriddenZonePrice(c.table, DayBefore(c.from), c.dimCode, c.zone)) << what;
        if (!c.to.isEmpty()) {
            // Only the four 2016 entries end, on 2018/12/31, so 2019/01/01 falls just past them.
            EXPECT_FALSE(
                OverriddenZonePrice(c.table, QStringLiteral("2019/01/01"), c.dimCode, c.zone));
        }
        // Another edition, municipality or a longer name: no correction.
        for (const QString& table : {k2015, c.table == k2016 ? k2018 : k2016})
            EXPECT_FALSE(OverriddenZonePrice(table, c.from, c.dimCode, c.zone)) << what;
        EXPECT_FALSE(OverriddenZonePrice(c.table, c.from, 96, c.zone)) << what;
        // Appending Ν (Α becomes ΑΝ) must miss, so zone names are compared whole and not by
        // prefix.
        EXPECT_FALSE(OverriddenZonePrice(c.table, c.from, c.dimCode, c.zone + QStringLiteral("Ν")))
            << what;
    }
}

TEST(ZonePriceOverrides, TheSlotTakesTheKeyWithThePriceCorrected) {
    ZoneKeyFields key;
    key.DimCode = 94;
    key.Zone = QStringLiteral("ΑΒΓΔΕ");
    key.Linear = QStringLiteral("N"); // the Latin letter counts too
    key.ZonePrice = 3400;
    key.ZSE = 120;
    key.ZSO = 70;
    key.TSO = 15;
    TZoneSlot slot;
    slot.TSO = 9;
    slot.Mark = 2;
    FillZoneSlot(key, k2016, QStringLiteral("2017/03/01"), slot);
    EXPECT_EQ(slot.Name, QStringLiteral("ΑΒΓΔ"));
    EXPECT_EQ(slot.Linear, 1);
    EXPECT_EQ(slot.Price, 3400);
    // SE and SO are the key's values in hundredths: 120 gives 1.20 and 70 gives 0.70.
    EXPECT_DOUBLE_EQ(slot.SE, 1.20);
    EXPECT_DOUBLE_EQ(slot.SO, 0.70);
    EXPECT_EQ(slot.TSO, 9); // untouched unless SO is a rule code
    EXPECT_EQ(slot.Mark, 2);

    key.Zone = QStringLiteral("Α");
    key.Linear = QString();
    // A negative ZSO stays as it is in SO, and the key's TSO of 15 then replaces the slot's 9, as
    // checked after the loop.
    key.ZSO = -5;
    // These are the day before and the first day of the 2016 correction for 94 Α, giving the key's
    // own 3400 and then the corrected 3600.
    for (const auto& [date, price] :
         {std::pair{"2016/06/07", 3400}, std::pair{"2016/06/08", 3600}}) {
        FillZoneSlot(key, k2016, QString::fromLatin1(date), slot);
        EXPECT_EQ(slot.Price, price) << date;
    }
    EXPECT_EQ(slot.Linear, 0);
    EXPECT_EQ(slot.SO, -5);
    EXPECT_EQ(slot.TSO, 15);
    // This is the same zone in the 2018 table but before that table's 2019/10/02 correction, so
    // the key's 3400 stays.
    FillZoneSlot(key, k2018, QStringLiteral("2019/01/15"), slot);
    EXPECT_EQ(slot.Price, 3400);
}

using ZonePriceOverridesInOffice = reftest::RefOffice;

// The module's current zones table and the valuation date of the sheet decide.
TEST_F(ZonePriceOverridesInOffice, PriceCorrectionsFollowTheOpenEditionAndTheValuationDate) {
    ZoneKeyFields key;
    key.DimCode = 94;
    key.Zone = QStringLiteral("Β");
    key.ZonePrice = 4500;
    // On this date the correction for 94 Β, 4700, replaces the key's 4500.
    OpenZones(QStringLiteral("2019/10/02"));
    TZoneSlot slot;
    ApplyZonePriceOverrides(key, slot);
    EXPECT_EQ(slot.Price, 4700);
    // Only the valuation date moves, to one day before the correction starts, with the same
    // edition still open, so the key's own price comes back.
    RefData().ZoneCalcDate = QStringLiteral("2019/10/01");
    ApplyZonePriceOverrides(key, slot);
    EXPECT_EQ(slot.Price, 4500);
}
