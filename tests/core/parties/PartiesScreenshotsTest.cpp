/*
 * Saves pictures of the parties windows to the folder named by ILVARO_SHOTS_DIR, and skips when
 * that variable is unset. Each window is shown and grabbed: the list, the entry dialog in its new,
 * edit and legal states, then the tax-office window built over an opened DOYS table. Only the
 * saving of each picture is asserted, not what it shows.
 */
#include <QCheckBox>
#include <QDir>
#include <QTest>

#include "core/parties/CustList.h"
#include "core/parties/DOYS.h"
#include "core/parties/DOYSData.h"
#include "core/parties/NewCust.h"
#include "core/parties/PartiesFixture.h"

namespace {

// Pictures of the parties windows, for looking them over: set ILVARO_SHOTS_DIR to a folder.
class PartiesScreenshots : public PartiesFixture {
protected:
    void Shoot(QWidget* w, const char* name) {
        w->show();
        // A short wait lets the shown window lay out and paint before it is grabbed.
        QTest::qWait(30);
        ASSERT_TRUE(w->grab().save(QDir(dir).filePath(QLatin1String(name))));
    }
    // Read once per fixture, so the variable must be set before the test starts.
    QString dir = qEnvironmentVariable("ILVARO_SHOTS_DIR");
};

TEST_F(PartiesScreenshots, PartiesWindows) {
    if (dir.isEmpty())
        GTEST_SKIP() << "ILVARO_SHOTS_DIR not set";
    AddParties({Person(1, u"012345678"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΕΩΡΓΙΟΣ"_s,
                       {{u"ArT"_s, u"ΑΒ123456"_s},
                        {u"FName"_s, u"ΝΙΚΟΛΑΟΣ"_s},
                        {u"FBigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s},
                        {u"MName"_s, u"ΜΑΡΙΑ"_s},
                        {u"Job"_s, u"ΙΔΙΩΤΙΚΟΣ ΥΠΑΛΛΗΛΟΣ"_s},
                        {u"HPhone"_s, u"2101234567"_s},
                        {u"DOY"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s}}),
                Person(2, u"099999999"_s, u"ΔΟΚΙΜΑΣΤΙΚΗ Α.Ε."_s, QString())});
    TfiCustList list;
    Shoot(&list, "parties-list.png");

    TfiNewCust entry;
    Shoot(&entry, "party-entry-natural.png");
    // The same dialog is shot again after loading party 1, and then after ticking the legal kind.
    entry.LoadCust(ReadCustRow(Files().tblCust.TableName(), 1), true);
    Shoot(&entry, "party-entry-edit.png");
    test::Click(&entry, QStringLiteral("cbNomiko"));
    Shoot(&entry, "party-entry-legal.png");

    ASSERT_TRUE(
        CreateDOYSTable(u"Tables\\DOYS.DB"_s, {{u"0001"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s},
                                               {u"0002"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Β΄ (ΔΕΙΓΜΑ)"_s}}));
    // The tax-office window is given the table already open.
    ASSERT_TRUE(Files().tblDOYS.Open());
    TfiDOYS doys(Files().tblDOYS);
    Shoot(&doys, "tax-offices.png");
}

} // namespace
