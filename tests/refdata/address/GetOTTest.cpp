#include <QApplication>
#include <QTableView>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/state/CoreState.h"
#include "refdata/address/GetOT.h"
#include "refdata/address/SheetStandIn.h"
#include "refdata/address/ZoneColumns.h"
#include "refdata/maps/MapAS.h"
#include "refdata/store/Editions.h"
#include "refdata/store/RefFixture.h"
#include "refdata/zone/Prosanat.h"
#include "refdata/zone/Sqrs.h"

using namespace Qt::StringLiterals;
using addresstest::SheetStandIn;

namespace {

// A sheet of municipality 94 in the sample office, looked up at a valuation date.
class BlockLookUp : public reftest::RefOffice {
protected:
    void SetUp() override {
        RefOffice::SetUp();
        ResetCore();
        Module();
    }
    void TearDown() override {
        RefOffice::TearDown();
        ResetCore();
    }

    void At(const QString& date, int kind = 1) {
        Core().CurPraxi.SetAxiesCalcDate(date);
        RefData().ZoneCalcDate = date;
        RefData().ZoneSheetKind = kind;
    }
    // The dialog's answer: OK on the listed block given (the first when 0), or Cancel.
    void Answer(int block, bool ok = true) {
        prompts.OnDialog([block, ok](QDialog& d) {
            auto& sqr = dynamic_cast<TfiSqr&>(d);
            auto* grid = test::Find<QTableView>(&sqr, u"grSqr"_s);
            for (int r = 0; block != 0 && r < sqr.ListedCount(); ++r) {
                grid->setCurrentIndex(grid->model()->index(r, 0));
                if (sqr.CurrentRow()->Code2 == block)
                    break;
            }
            return int(ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    ZoneValues Column(int column) { return ReadZoneBoxes(&sheet, column); }
    QString Text(const char* name) { return SheetText(&sheet, QLatin1String(name)); }

    test::ScriptedPrompts prompts;
    SheetStandIn sheet;
    TProsopsFlags flags{};
};

// Counts the widgets made while it lives, whether shown or not, kept or not.
class WidgetsMade : public QObject {
public:
    WidgetsMade() { qApp->installEventFilter(this); }
    ~WidgetsMade() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Create && watched->isWidgetType())
            ++count;
        return false;
    }
    int count = 0;
};

void ExpectValues(const ZoneValues& v, const QString& zone, double tz, double to,
                  const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(v.Zone, zone);
    EXPECT_DOUBLE_EQ(v.TZ, tz);
    EXPECT_DOUBLE_EQ(v.TO, to);
    EXPECT_DOUBLE_EQ(v.SE, 1.2);
    EXPECT_EQ(v.SAO, u"XII"_s);
    EXPECT_DOUBLE_EQ(v.TSAO, 1.2);
    EXPECT_DOUBLE_EQ(v.SO, 1.0);
    EXPECT_DOUBLE_EQ(v.K, 0.54);
}

} // namespace

TEST(ZoneColumns, EditionsAndDialogTexts) {
    EXPECT_EQ(EditionForDate(u"2015/05/20"_s), 2015);
    EXPECT_EQ(EditionForDate(u"2015/05/21"_s), 2016);
    EXPECT_EQ(EditionForDate(u"2018/12/31"_s), 2016);
    EXPECT_EQ(EditionForDate(u"2019/01/01"_s), 2018);
    EXPECT_EQ(RecalcKeysForColumn(2016), (std::array<QString, 2>{u"2015"_s, u"2019"_s}));
    EXPECT_EQ(ZoneColumnOfKey(u"2019"_s), 2018);
    SqrTexts t;
    t.TZ = u"1.250"_s;
    t.TO = u"1,250"_s;
    t.SE = u"1.05"_s;
    const ZoneValues v = ZoneValuesOfTexts(t);
    EXPECT_DOUBLE_EQ(v.TZ, 1250);
    EXPECT_DOUBLE_EQ(v.TO, 1.25);
    EXPECT_DOUBLE_EQ(v.SE, 1.05);
    EXPECT_DOUBLE_EQ(v.K, 0);
}

TEST_F(BlockLookUp, RefusedWithoutMunicipalityOrStreet) {
    At(u"2017/03/01"_s);
    EXPECT_FALSE(GetOTForSheet(&sheet, false, flags));
    sheet.Text(u"edDimosCode"_s, u"94"_s);
    EXPECT_FALSE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(prompts.texts(),
              (QStringList{u" Δεν έχετε δηλώσει το Δήμο που βρίσκεται το ακίνητο"_s,
                           u" Δεν έχετε δηλώσει το Δρόμο που βρίσκεται το ακίνητο"_s}));
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

// The sample's end-to-end check through the real dialog: ΑΝΘΕΩΝ, block 101, side 1.
TEST_F(BlockLookUp, SampleEndToEnd) {
    At(u"2017/03/01"_s);
    sheet.Place(1);
    Answer(101);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(Text("edOTCode"), u"101"_s);
    EXPECT_EQ(Text("edOdos2"), u"ΒΙΟΛΕΤΑΣ"_s);
    EXPECT_EQ(Text("edOdos4"), u"ΔΑΦΝΗΣ"_s);
    EXPECT_EQ(Text("edOdos5"), QString());
    ExpectValues(Column(0), u"Α"_s, 3600, 1080, "working");
    ExpectValues(Column(2016), u"Α"_s, 3600, 1080, "2016");
    ExpectValues(Column(2015), u"Β"_s, 2300, 690, "2015");
    ExpectValues(Column(2018), u"Α"_s, 3500, 1050, "2018");
    EXPECT_EQ(Text("edTO"), u"1.080,00"_s); // three decimals, trailing zeros down to two
    EXPECT_FALSE(test::Find(&sheet, u"gbCurSynts"_s)->isHidden());
    EXPECT_EQ(flags, (TProsopsFlags{0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    const RecordImage& fyaa = Core().CurFyaa.image;
    EXPECT_EQ(fyaa.Get(::At(FyaaLayout::Location.offset, LocationLayout::SqrBlock)), 101);
    EXPECT_TRUE(fyaa.Get(::At(FyaaLayout::Location.offset, LocationLayout::PropFront(1))));
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiSqr"_s});
}

// The other periods are computed by the block dialog's rules alone, without its window.
TEST_F(BlockLookUp, OtherPeriodsAreComputedWithoutAWidget) {
    {
        WidgetsMade probe;
        QWidget one;
        ASSERT_EQ(probe.count, 1) << "the probe sees a widget made";
    }
    At(u"2017/03/01"_s);
    sheet.Place(1);
    Answer(101);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    ClearZoneBoxes(&sheet, 2015);
    ClearZoneBoxes(&sheet, 2018);
    const qsizetype widgets = QApplication::allWidgets().size();
    WidgetsMade made;
    RecalcZoneForYear(&sheet, u"2015"_s, flags);
    RecalcZoneForYear(&sheet, u"2019"_s, flags);
    EXPECT_EQ(made.count, 0);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    ExpectValues(Column(2015), u"Β"_s, 2300, 690, "2015");
    ExpectValues(Column(2018), u"Α"_s, 3500, 1050, "2018");
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiSqr"_s});
}

TEST_F(BlockLookUp, TheValuationDateChoosesTheDialogsColumn) {
    const std::pair<QString, int> cases[] = {{u"2015/05/20"_s, 2015},
                                             {u"2015/05/21"_s, 2016},
                                             {u"2018/12/31"_s, 2016},
                                             {u"2019/01/01"_s, 2018}};
    for (const auto& [date, column] : cases) {
        SCOPED_TRACE(date.toStdString());
        At(date);
        sheet.Place(1);
        sheet.Text(u"edOTCode"_s, QString());
        Answer(101);
        ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
        // The dialog's price, as its text showed it, is in that column and the working boxes.
        EXPECT_DOUBLE_EQ(Column(column).TZ, Column(0).TZ);
        for (const int other : {2015, 2016, 2018})
            EXPECT_GT(Column(other).TZ, 0) << other;
    }
}

TEST_F(BlockLookUp, PresetBlockAndFlagsAndCancelKeepTheSheet) {
    At(u"2017/03/01"_s);
    sheet.Place(1);
    Answer(103);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    flags = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}; // T3, D2, O2: a saved sheet's
    const TProsopsFlags saved = flags;
    QList<ZoneValues> before;
    for (const int c : {0, 2015, 2016, 2018})
        before << Column(c);
    const QString streets = Text("edOdos2") + Text("edOdos3");
    prompts.OnDialog([&saved](QDialog& d) {
        auto& sqr = dynamic_cast<TfiSqr&>(d);
        EXPECT_EQ(sqr.CurrentRow()->Code2, 103);
        TProsopsFlags shown{};
        sqr.Boxes().ToFlags(shown);
        EXPECT_EQ(shown, saved);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(flags, saved);
    EXPECT_EQ(Text("edOTCode"), u"103"_s);
    EXPECT_EQ(Text("edOdos2") + Text("edOdos3"), streets);
    int i = 0;
    for (const int c : {0, 2015, 2016, 2018}) {
        EXPECT_EQ(Column(c).Zone, before[i].Zone) << c;
        EXPECT_DOUBLE_EQ(Column(c).TZ, before[i++].TZ) << c;
    }
    EXPECT_EQ(RefData().ZoneWork.Image.Get(LocationLayout::SqrBlock), 0);
}

TEST_F(BlockLookUp, StreetLabelsColourOnceTheRecordHoldsABlock) {
    At(u"2017/03/01"_s);
    sheet.Place(1);
    auto colour = [this](int n) {
        return test::Find<QLabel>(&sheet, u"lbOdos%1"_s.arg(n))
            ->palette()
            .color(QPalette::WindowText);
    };
    const QColor initial = colour(2);
    TProsopsFlags f{};
    f[4] = 1; // D1
    ColorOdosLabels(&sheet, f);
    EXPECT_EQ(colour(1), initial);
    Core().CurFyaa.image.Set(FyaaLayout::OTCode, u"101"_s);
    ColorOdosLabels(&sheet, f);
    EXPECT_EQ(colour(1), QColor(Qt::blue));
    EXPECT_EQ(colour(2), QColor(Qt::black));
}

// A dated price correction follows the valuation date the column is applied at.
TEST_F(BlockLookUp, DatedPriceCorrectionFollowsTheValuationDate) {
    At(u"2016/06/07"_s);
    sheet.Place(1);
    Answer(101);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_DOUBLE_EQ(Column(0).TZ, 3400);
    ApplyZoneYearColumn(&sheet, u"2016/06/08"_s);
    EXPECT_DOUBLE_EQ(Column(0).TZ, 3600);
    EXPECT_DOUBLE_EQ(Column(0).TO, 1080);
    EXPECT_DOUBLE_EQ(Column(2016).TZ, 3600);
    ApplyZoneYearColumn(&sheet, u"2016/06/07"_s);
    EXPECT_DOUBLE_EQ(Column(0).TZ, 3400);
    EXPECT_DOUBLE_EQ(Column(0).TO, 1020);
    EXPECT_EQ(Column(0).SAO, u"XII"_s);
    EXPECT_DOUBLE_EQ(Column(0).K, 0.54);
    // A price the user typed stays.
    test::Find<TEditReal>(&sheet, u"edZonePrice2016"_s)->SetValue(3500);
    ApplyZoneYearColumn(&sheet, u"2016/06/08"_s);
    EXPECT_DOUBLE_EQ(Column(0).TZ, 3500);
}

TEST_F(BlockLookUp, APeriodWithoutTheBlockGetsAnEmptyColumn) {
    At(u"2017/03/01"_s);
    sheet.Place(4); // ΔΑΦΝΗΣ; block 104 is not in the 2015 edition
    Answer(104);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(Column(2016).Zone, u"Δ"_s);
    EXPECT_EQ(Column(2015).Zone, QString());
    EXPECT_DOUBLE_EQ(Column(2015).TZ, 0);
    EXPECT_EQ(Column(2018).Zone, u"Δ"_s);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"104"_s));
}

// A street without blocks lists none: OK on the empty list says once that no block was chosen,
// and every other period's column is left empty.
TEST_F(BlockLookUp, OKOnAnEmptyListSaysOnceThatNoBlockWasChosen) {
    At(u"2017/03/01"_s);
    sheet.Place(999);
    prompts.OnDialog([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<TfiSqr&>(d).ListedCount(), 0);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(Text("edOTCode"), QString());
    for (const int other : {2015, 2018}) {
        EXPECT_EQ(Column(other).Zone, QString()) << other;
        EXPECT_DOUBLE_EQ(Column(other).TZ, 0) << other;
    }
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Δεν επιλέχθηκε Ο.Τ. από τον κατάλογο. Οι στήλες των συντελεστών "
                          u"των άλλων περιόδων έμειναν κενές."_s});
}

// Another period whose block lies on other streets has no values of this sheet's street.
TEST_F(BlockLookUp, APeriodWhereTheBlockLeftTheStreetGetsAnEmptyColumn) {
    reftest::AddBlock(u"DBCnst16\\0094\\DBSqr"_s, 105, 9404,
                      {{.street = 4, .sao = 9404}, {.street = 5, .sao = 9404}});
    reftest::AddBlock(u"DBCnst11\\0094\\DBSqr"_s, 105, 9402, {{.street = 5, .sao = 9402}});
    At(u"2017/03/01"_s);
    sheet.Place(4); // ΔΑΦΝΗΣ: block 105 is on ΕΛΙΑΣ alone in the 2015 edition
    Answer(105);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(Column(2016).Zone, u"Δ"_s);
    EXPECT_EQ(Column(2018).Zone, u"Δ"_s);
    EXPECT_EQ(Column(2015).Zone, QString());
    EXPECT_DOUBLE_EQ(Column(2015).TZ, 0);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"Ο.Τ. 105"_s));
}

// The other periods take the position answered in the shown dialog; nobody is asked again.
TEST_F(BlockLookUp, OtherPeriodsReuseThePositionAnswer) {
    At(u"2017/03/01"_s, 2);
    sheet.Place(5); // ΕΛΙΑΣ: blocks 104 and 102; 102's side on it lies on zones Α and Β
    Answer(102);
    prompts.OnDialog([](QDialog& d) {
        dynamic_cast<TfiProsanatolismos&>(d).Answer = 2;
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_EQ(prompts.dialogsShown().size(), 2);
    EXPECT_EQ(Column(2016).Zone, u"Β"_s);
    EXPECT_EQ(Column(2015).Zone, u"Β"_s);
    EXPECT_EQ(Column(2018).Zone, u"Β"_s);
}

// Not from the map: the picked block gets the map's mark and the view is centred on it.
TEST_F(BlockLookUp, ThePickedBlockIsMarkedOnTheMap) {
    At(u"2017/03/01"_s);
    TMap_AS* map = sheet.AddMap();
    sheet.Place(1);
    Answer(101);
    ASSERT_TRUE(GetOTForSheet(&sheet, false, flags));
    EXPECT_TRUE(RefData().MapOT.OTDialogAccepted);
    ASSERT_EQ(map->Marks().Count, 1);
    EXPECT_EQ(map->Marks().Marks[0].X, 1950);
    EXPECT_EQ(map->Marks().Marks[0].Y, 1400);
    EXPECT_EQ(map->Marks().Marks[0].Color, 255);
}

// From the map: a block off the main street is listed from its first street, which becomes the
// sheet's street; one on the main street keeps it.
TEST_F(BlockLookUp, AMapHitListsItsBlocks) {
    At(u"2017/03/01"_s);
    sheet.AddMap();
    sheet.Place(1);
    RefData().MapOT.Hit.Codes = {101, 0, 0, 0, 0};
    Answer(101);
    ASSERT_TRUE(GetOTForSheet(&sheet, true, flags));
    EXPECT_EQ(Text("edDromosCode"), u"1"_s);
    RefData().MapOT.Hit.Codes = {102, 0, 0, 0, 0};
    prompts.OnDialog([](QDialog& d) {
        auto& sqr = dynamic_cast<TfiSqr&>(d);
        EXPECT_EQ(sqr.ListedCount(), 1);
        EXPECT_EQ(sqr.CurrentRow()->Dromos[0], u"ΓΑΡΔΕΝΙΑΣ"_s);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(GetOTForSheet(&sheet, true, flags));
    EXPECT_EQ(Text("edOTCode"), u"102"_s);
    EXPECT_EQ(Text("edDromosCode"), u"3"_s);
}
