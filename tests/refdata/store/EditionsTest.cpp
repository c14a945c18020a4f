/*
 * Checks, case by case, how a valuation date picks the edition folder and zones table for a
 * municipality, and how municipality codes are padded to four digits.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/store/Editions.h"

TEST(Editions, TheValuationDateChoosesTheEdition) {
    struct Case {
        const char* date;
        const char* folder;
        const char* zones;
    };
    // An empty date and dates up to 2015/05/20 give the DBCnst11 edition, and 2015/05/21 on gives
    // DBCnst16. From 2019/01/01 the folder stays the same, but the zones table becomes
    // Zones_2018.DB.
    const Case cases[] = {
        {"", "DBCnst11\\0094", "DBCnst11\\Zones.DB"},
        {"2015/05/20", "DBCnst11\\0094", "DBCnst11\\Zones.DB"},
        {"2015/05/21", "DBCnst16\\0094", "DBCnst16\\Zones.DB"},
        {"2018/12/31", "DBCnst16\\0094", "DBCnst16\\Zones.DB"},
        {"2019/01/01", "DBCnst16\\0094", "DBCnst16\\Zones_2018.DB"},
    };
    for (const Case& c : cases) {
        const QString date = QString::fromLatin1(c.date);
        EXPECT_EQ(DataFolderForDate(94, date), QString::fromLatin1(c.folder)) << c.date;
        EXPECT_EQ(ZonesTableForDate(date), QString::fromLatin1(c.zones)) << c.date;
    }
    // Any municipality code goes into the folder name, and a code longer than four digits keeps
    // all its digits.
    EXPECT_EQ(DataFolderForDate(12345, QStringLiteral("2017/03/01")),
              QStringLiteral("DBCnst16\\12345"));
}

TEST(Editions, MunicipalityCodesTakeFourDigits) {
    EXPECT_EQ(DimosCodeStr(7), QStringLiteral("0007"));
    EXPECT_EQ(DimosCodeStr(45), QStringLiteral("0045"));
    EXPECT_EQ(DimosCodeStr(1234), QStringLiteral("1234"));
    EXPECT_EQ(DimosCodeStr(12345), QStringLiteral("12345"));
}
