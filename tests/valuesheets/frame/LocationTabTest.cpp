/*
 * Tests of the location tab, driven through its buttons, keys, map and record calls, with each
 * picker answered by a script queued in prompts just before the click that opens it. Message boxes
 * are answered by prompts.Answer and collected in prompts.texts(). Two record images are checked
 * side by side: Work() receives a municipality code as soon as one is picked, while the location
 * block of Core().CurFyaa is written only once a street is chosen. A DistrictStreets case clears
 * the municipality code first, so the main-street button opens the district list instead of the
 * municipality's own street list.
 */
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "core/records/FyaaLayout.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJob.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapView.h"
#include "refdata/pickers/DromOfDiam.h"
#include "refdata/zone/Sqrs.h"
#include "valuesheets/frame/LocationFixture.h"

namespace {

using namespace Qt::StringLiterals;

using LocationTab = LocationFixture;

// Reads one 32-bit code from the record's location block: At shifts the field's in-block offset by
// the block's offset in the ΦΥΑΑ record. This lets a test compare the record with Work(), whose
// fields are read directly.
qint32 FyaaCode(const Int32Field& f) {
    return Core().CurFyaa.image.Get(At(FyaaLayout::Location.offset, f));
}

// Every name is looked up on its own, so a single missing box fails with that name in the message
// rather than stopping the whole test.
TEST_F(LocationTab, CarriesTheWholeContractUnderItsNames) {
    QStringList names = {u"gbDimos"_s,    u"gbMainOdos"_s,  u"gbLoipesOdoi"_s,  u"gbCurSynts"_s,
                         u"gbSyntAPAA"_s, u"btGetDimo"_s,   u"btGetMainOdo"_s,  u"btGetOT"_s,
                         u"Maps"_s,       u"edDimosCode"_s, u"edProgramCode"_s, u"edDromosCode"_s,
                         u"edOTCode"_s,   u"edNumber"_s,    u"edPeriferia"_s,   u"edOikismos"_s};
    // Six street sides, each with a label and a box: twelve names.
    for (int i = 1; i <= 6; ++i)
        names << u"lbOdos%1"_s.arg(i) << u"edOdos%1"_s.arg(i);
    // Eight zone boxes for each of three years gives 24 names, for 52 names in all with the
    // sixteen above.
    for (const QString& year : {u"2015"_s, u"2016"_s, u"2018"_s}) {
        for (const char* box : {"edZoneDescr", "edZonePrice", "edSE", "edSAODescr", "edSAOPrice",
                                "edSOPrice", "edTOPrice", "edKPrice"})
            names << QLatin1String(box) + year;
    }
    for (const QString& name : names)
        EXPECT_NO_THROW(test::Find(host.get(), name)) << name.toStdString();
    // The sheets spell the TO column one way, the procedures the other.
    EXPECT_EQ(test::Find(host.get(), u"edTOPrice2016"_s),
              test::Find(host.get(), u"edTOprice2016"_s));
    // Both spellings must find one widget, and that widget's own name is the lower-case spelling.
    EXPECT_EQ(test::Find(host.get(), u"edTOprice2016"_s)->objectName(), u"edTOprice2016"_s);
    // Before any municipality is picked, the map is hidden and the block button cannot be pressed.
    EXPECT_TRUE(test::Find<TMap_AS>(host.get(), u"Maps"_s)->isHidden());
    EXPECT_FALSE(Enabled(u"btGetOT"_s));
}

TEST_F(LocationTab, AMunicipalityEmptiesStreetBlockAndZone) {
    // Three boxes that depend on the municipality are filled first, so the test can see whether a
    // pick clears them.
    test::Find<QLineEdit>(host.get(), u"edOdos3"_s)->setText(u"ΠΑΛΙΑ"_s);
    test::Find<TEditFloat>(host.get(), u"edZonePrice2016"_s)->SetValue(1500);
    test::Find<QLineEdit>(host.get(), u"edOTCode"_s)->setText(u"12"_s);
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    test::Click(host.get(), u"btGetDimo"_s);
    EXPECT_EQ(Text(u"edOTCode"_s), u"12"_s); // cancelled: nothing changed

    // Column 0 of the municipality picker holds the code; the row showing 94 is chosen.
    prompts.OnDialog([](QDialog& d) { return ChooseRow(d, 0, u"94"_s); });
    test::Click(host.get(), u"btGetDimo"_s);
    EXPECT_EQ(Text(u"edDimos"_s), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(Text(u"edOikismos"_s), u"ΔΟΚΙΜΗ"_s);
    EXPECT_EQ(Text(u"edDimosCode"_s), u"94"_s);
    EXPECT_EQ(Text(u"edProgramCode"_s), u"94"_s);
    // Choosing a municipality empties the block code, the street sides, the zone prices and the
    // street code alike.
    for (const QString& name :
         {u"edOTCode"_s, u"edOdos3"_s, u"edZonePrice2016"_s, u"edDromosCode"_s})
        EXPECT_EQ(Text(name), QString()) << name.toStdString();
    EXPECT_FALSE(Hidden(u"gbDimos"_s));
    EXPECT_TRUE(Hidden(u"gbMainOdos"_s));
    EXPECT_TRUE(Hidden(u"gbSyntAPAA"_s));
    EXPECT_TRUE(Enabled(u"btGetMainOdo"_s));
    EXPECT_FALSE(Enabled(u"btGetOT"_s));
    // The working image already holds the new code, but the record's own block still reads 0 at
    // this point.
    EXPECT_EQ(Work().Image.Get(LocationLayout::DimosCode), 94);
    EXPECT_EQ(FyaaCode(LocationLayout::DimosCode), 0); // the record's block is not touched yet
}

// From the keyboard: Enter on a focused button of the tab presses it, and the picker it opens
// has the focus in its search box.
TEST_F(LocationTab, EnterOnAFocusedButtonOpensItsPicker) {
    // Without the installed key handling, Return on a focused button would not press it.
    InstallFieldKeys(host.get()); // as the main window docks the sheet
    ASSERT_TRUE(test::ShowActive(host.get()));
    QString focus;
    prompts.OnDialog([&focus](QDialog& d) {
        focus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        return ChooseRow(d, 0, u"94"_s);
    });
    QWidget* button = test::Find(host.get(), u"btGetDimo"_s);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    // Exactly one dialog must open, so a single Return press is not handled twice.
    EXPECT_EQ(prompts.dialogsShown().size(), 1);
    EXPECT_EQ(focus, u"edSearchStr"_s);
    EXPECT_EQ(Text(u"edDimos"_s), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
}

TEST_F(LocationTab, AStreetIsShownCentredOnTheMap) {
    // Typing the prefix ΓΑΡΔ into the street list and choosing selects ΓΑΡΔΕΝΙΑΣ, whose code is 3.
    PlaceOn(u"ΓΑΡΔ"_s);
    EXPECT_EQ(Text(u"edOdos1"_s), u"ΓΑΡΔΕΝΙΑΣ"_s);
    EXPECT_EQ(Text(u"edDromosCode"_s), u"3"_s);
    EXPECT_FALSE(Hidden(u"gbMainOdos"_s));
    EXPECT_TRUE(Enabled(u"btGetOT"_s));
    // Once a street is chosen, the municipality and program codes reach the record's location
    // block.
    EXPECT_EQ(FyaaCode(LocationLayout::DimosCode), 94);
    EXPECT_EQ(FyaaCode(LocationLayout::ProgramCode), 94);
    auto* map = test::Find<TMap_AS>(host.get(), u"Maps"_s);
    EXPECT_FALSE(map->isHidden());
    // The map code is the municipality code zero-padded to four digits: 94 becomes 0094.
    EXPECT_EQ(map->MapCode(), u"0094"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());

    // The map's print button prints the docked sheet's map with its place.
    RecordingSink printer;
    // Pages go to the recording sink. The print button prints the sheet in Core().DockedSheet, so
    // it is set here and both are cleared afterwards, keeping them from leaking into other tests.
    SetPrintOutput(&printer);
    Core().DockedSheet = host.get();
    test::Find<QLineEdit>(host.get(), u"edNumber"_s)->setText(u"7"_s);
    test::Click(map, u"tbMapPrint"_s);
    Core().DockedSheet = nullptr;
    SetPrintOutput(nullptr);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The house number typed before printing follows the street name in the printed label.
    EXPECT_TRUE(printer.jobs[0].pages[0].Text(u"QRLabel2"_s).endsWith(u"ΓΑΡΔΕΝΙΑΣ 7"_s));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(LocationTab, ANumberForANameIsABlockAndIsSoughtWithoutTheMark) {
    PlaceOn(u"12"_s);
    // A name made only of digits is taken as a block and shown with the block mark.
    EXPECT_EQ(Text(u"edOdos1"_s), u"12 (Ο.Τ.)"_s);
    EXPECT_TRUE(prompts.texts().isEmpty()); // its label is found under the shown name
    QString preset;
    // Reopening the street list shows what it preselects: the shown name without the mark.
    prompts.OnDialog([&preset](QDialog& d) { return ChooseStreet(d, {}, &preset); });
    test::Click(host.get(), u"btGetMainOdo"_s);
    EXPECT_EQ(preset, u"12"_s);
}

TEST_F(LocationTab, AStreetWithoutALabelIsChosenAndSaysSo) {
    PlaceOn(u"ΓΑΡΔ"_s);
    auto* map = test::Find<TMap_AS>(host.get(), u"Maps"_s);
    const QPoint view(map->GetViewLeft(), map->GetViewTop());
    // This answers the message box that the unlabelled street raises.
    prompts.Answer(PromptResult::Ok);
    prompts.OnDialog([](QDialog& d) { return ChooseStreet(d, u"ΛΕΩ"_s); });
    test::Click(host.get(), u"btGetMainOdo"_s);
    EXPECT_EQ(Text(u"edDromosCode"_s), u"8"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"Ο Δρόμος που ζητήσατε δεν μπορεί να αποτυπωθεί στο "
                                           "χάρτη. Πατήστε Enter για να συνεχίσετε"_s});
    // The view origin is unchanged, so a street with no label on the map does not move the map.
    EXPECT_EQ(QPoint(map->GetViewLeft(), map->GetViewTop()), view);
}

class DistrictStreets : public LocationFixture {
protected:
    // The district list as the main-street command opens it on a sheet without a municipality.
    void Pick(const QString& street, int* shownRows = nullptr) {
        // Column 1 of the district list holds the street names. The row count is taken before
        // choosing, for tests that check how many rows were listed.
        prompts.OnDialog([street, shownRows](QDialog& d) {
            auto& list = dynamic_cast<TfiDromOfDiam&>(d);
            if (shownRows)
                *shownRows = list.Rows().rowCount();
            return ChooseRow(d, 1, street);
        });
        test::Click(host.get(), u"btGetMainOdo"_s);
    }
};

TEST_F(DistrictStreets, ListsBothCitiesWithTheirDistrictNames) {
    QStringList rows;
    prompts.OnDialog([&rows](QDialog& d) {
        auto& list = dynamic_cast<TfiDromOfDiam&>(d);
        for (int r = 0; r < list.Rows().rowCount(); ++r)
            rows << list.Cell(r, 1) + u'|' + list.Cell(r, 2) + u'|' + list.Cell(r, 3);
        return int(QDialog::Rejected);
    });
    test::Click(host.get(), u"btGetMainOdo"_s);
    EXPECT_EQ(rows, (QStringList{u"ΑΚΑΚΙΩΝ|1ο ΔΙΑΜΕΡΙΣΜΑ ΑΘΗΝΑΣ|1"_s,
                                 u"ΒΕΛΟΥΔΟΥ|7ο ΔΙΑΜΕΡΙΣΜΑ ΑΘΗΝΑΣ|7"_s,
                                 u"ΚΥΠΑΡΙΣΣΩΝ|1ο ΔΙΑΜΕΡΙΣΜΑ ΘΕΣΣΑΛΟΝΙΚΗΣ|122"_s,
                                 u"ΛΕΥΚΩΝ|3ο ΔΙΑΜΕΡΙΣΜΑ ΘΕΣΣΑΛΟΝΙΚΗΣ|124"_s}));
}

TEST_F(DistrictStreets, APickSetsTheDistrictAndTheStreetTogether) {
    struct Case {
        QString street;
        qint32 district, program;
        QString dimos;
    };
    const Case cases[] = {{u"ΛΕΥΚΩΝ"_s, 124, 6, u"ΔΗΜΟΣ ΚΑΤΩ ΔΟΚΙΜΗΣ"_s},
                          {u"ΒΕΛΟΥΔΟΥ"_s, 7, 1, u"ΔΗΜΟΣ ΑΝΩ ΔΟΚΙΜΗΣ"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.street.toStdString());
        // The code is cleared before each case so that the second pick also opens the district
        // list, rather than the street list of the municipality the first pick set.
        test::Find<QLineEdit>(host.get(), u"edDimosCode"_s)->clear();
        Pick(c.street);
        // The district's code goes into DimosCode, and a separate program code goes with it; for
        // example, ΛΕΥΚΩΝ gives 124 and 6.
        EXPECT_EQ(Work().Image.Get(LocationLayout::DimosCode), c.district);
        EXPECT_EQ(Work().Image.Get(LocationLayout::ProgramCode), c.program);
        EXPECT_EQ(FyaaCode(LocationLayout::DimosCode), c.district);
        EXPECT_EQ(FyaaCode(LocationLayout::ProgramCode), c.program);
        EXPECT_EQ(Text(u"edDimos"_s), c.dimos);
        EXPECT_EQ(Text(u"edDimosCode"_s), QString::number(c.district));
        EXPECT_EQ(Text(u"edOdos1"_s), c.street);
        EXPECT_FALSE(Hidden(u"gbMainOdos"_s));
    }
}

TEST_F(DistrictStreets, CancelOrAFailedLookUpLeavesBothRecordsAsTheyWere) {
    PlaceOn(u"ΓΑΡΔ"_s);
    test::Find<QLineEdit>(host.get(), u"edDimosCode"_s)->clear();
    // Both blocks are copied so the two failure paths can be compared byte for byte.
    const QByteArray work = Work().Location();
    const QByteArray fyaa = Core().CurFyaa.image.Get(FyaaLayout::Location);

    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    test::Click(host.get(), u"btGetMainOdo"_s);
    EXPECT_EQ(Work().Location(), work);
    EXPECT_EQ(Core().CurFyaa.image.Get(FyaaLayout::Location), fyaa);

    // A street the district's table does not hold.
    prompts.Answer(PromptResult::Ok);
    // Every row's street is renamed to one the district's table does not hold, so the chosen row's
    // lookup fails.
    prompts.OnDialog([](QDialog& d) {
        auto& list = dynamic_cast<TfiDromOfDiam&>(d);
        for (int r = 0; r < list.Rows().rowCount(); ++r)
            list.Rows().SetCell(r, 1, u"ΑΓΝΩΣΤΗ"_s);
        return ChooseRow(d, 1, u"ΑΓΝΩΣΤΗ"_s);
    });
    test::Click(host.get(), u"btGetMainOdo"_s);
    EXPECT_EQ(prompts.texts().last(),
              u"Πρόβλημα με το αρχείο των Δήμων. Η διαδικασία δεν μπορεί να ολοκληρωθεί."_s);
    EXPECT_EQ(Work().Location(), work);
    EXPECT_EQ(Core().CurFyaa.image.Get(FyaaLayout::Location), fyaa);
    // After the failure the visible street box still shows the earlier street too, not only the
    // records.
    EXPECT_EQ(Text(u"edOdos1"_s), u"ΓΑΡΔΕΝΙΑΣ"_s);
}

TEST_F(DistrictStreets, AMissingStreetsFolderIsNamedAndTheOtherCityListed) {
    // Removing folder 0001 from both editions takes away one city's street files while the other
    // city's stay.
    for (const char* edition : {"DBCnst11", "DBCnst16"})
        ASSERT_TRUE(
            QDir(office.path() + u'/' + QLatin1String(edition) + u"/0001"_s).removeRecursively());
    prompts.Answer(PromptResult::Ok);
    int rows = 0;
    Pick(u"ΛΕΥΚΩΝ"_s, &rows);
    // Only the remaining city's two streets are listed, and exactly one message names the missing
    // Dromoi folder.
    EXPECT_EQ(rows, 2);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"Dromoi"_s, Qt::CaseInsensitive));
    EXPECT_EQ(Text(u"edOdos1"_s), u"ΛΕΥΚΩΝ"_s);
}

TEST_F(LocationTab, TheStoredCodesDecideTheGroupsShown) {
    // As a sheet loads its record: the tab from CurFyaa, then the groups.
    RecordImage& image = Core().CurFyaa.image;
    // With only a street code stored, the street groups show, but the block button stays disabled.
    image.Set(FyaaLayout::DromosCode, u"3"_s);
    tab->FromRecord(image);
    tab->ShowLocationGroups();
    EXPECT_FALSE(Hidden(u"gbMainOdos"_s));
    EXPECT_FALSE(Hidden(u"gbLoipesOdoi"_s));
    EXPECT_TRUE(Hidden(u"gbCurSynts"_s));
    EXPECT_FALSE(Enabled(u"btGetOT"_s)) << "the street is chosen again before its block";

    image.Set(FyaaLayout::DimosCode, u"94"_s);
    image.Set(FyaaLayout::OTCode, u"101"_s);
    // The flags block is 26 bytes long, and side n reads byte n+3: byte 4 is side 1 and byte 6 is
    // side 3.
    QByteArray flags(26, '\0');
    flags[4] = 1; // D1: the main street
    flags[6] = 1; // D3
    image.Set(FyaaLayout::ProsopsFlags, flags);
    tab->FromRecord(image);
    tab->ShowLocationGroups();
    for (const QString& g : {u"gbMainOdos"_s, u"gbLoipesOdoi"_s, u"gbCurSynts"_s, u"gbSyntAPAA"_s})
        EXPECT_FALSE(Hidden(g)) << g.toStdString();
    EXPECT_TRUE(Enabled(u"btGetOT"_s));
    const auto colour = [&](int side) {
        return test::Find<QLabel>(host.get(), u"lbOdos%1"_s.arg(side))
            ->palette()
            .color(QPalette::WindowText);
    };
    // Flagged sides draw their label in blue; the unflagged side 2 stays black.
    EXPECT_EQ(colour(1), QColor(0, 0, 255));
    EXPECT_EQ(colour(2), QColor(Qt::black));
    EXPECT_EQ(colour(3), QColor(0, 0, 255));

    // Clearing the street and block codes hides the street group and the block group again, even
    // though the municipality code 94 is still stored.
    image.Set(FyaaLayout::DromosCode, QString());
    image.Set(FyaaLayout::OTCode, QString());
    tab->FromRecord(image);
    tab->ShowLocationGroups();
    EXPECT_TRUE(Hidden(u"gbMainOdos"_s));
    EXPECT_TRUE(Hidden(u"gbSyntAPAA"_s));
}

// A sheet loads its record before its location tab is on the screen (another tab is current):
// once the tab shows, its map is the one a tab on the screen shows for the same block, centred
// on it and marked.
TEST_F(LocationTab, ABlockLoadedOffTheScreenShowsAsOnTheScreen) {
    RecordImage& image = Core().CurFyaa.image;
    image.Set(FyaaLayout::DimosCode, u"94"_s);
    image.Set(FyaaLayout::DromosCode, u"1"_s);
    image.Set(FyaaLayout::OTCode, u"101"_s);
    const auto load = [&image](FyaaLocationTab* t) {
        t->FromRecord(image);
        t->ShowLocationGroups();
    };
    // This reference tab is shown before it loads, so it gives the expected map for a tab that
    // loads while on screen.
    QWidget onScreen;
    onScreen.setObjectName(u"fiFYAA1"_s);
    auto* shownTab = new FyaaLocationTab(&onScreen, 1, &onScreen);
    onScreen.resize(host->size());
    shownTab->resize(host->size());
    onScreen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onScreen));
    load(shownTab);
    QCoreApplication::processEvents();

    // The tested tab is sized and loaded while its host is still hidden, and only shown
    // afterwards.
    tab->resize(host->size());
    load(tab);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QCoreApplication::processEvents();

    const auto* map = test::Find<TMap_AS>(host.get(), u"Maps"_s);
    const auto* expected = test::Find<TMap_AS>(&onScreen, u"Maps"_s);
    // Equal viewports, taller than 100 pixels, make the origins and the grabbed images comparable.
    ASSERT_EQ(map->Viewport()->size(), expected->Viewport()->size());
    ASSERT_GT(map->Viewport()->height(), 100);
    const QPoint block(1950, 1400); // block 101's position on the sample map
    const QPoint origin(map->GetViewLeft(), map->GetViewTop());
    // The origin is the one that centres block 101 for this map size and viewport.
    EXPECT_EQ(origin, mapas::CenteredOrigin(block, map->MapSize(), map->Viewport()->size()));
    EXPECT_EQ(origin, QPoint(expected->GetViewLeft(), expected->GetViewTop()));
    // The block's point, taken in viewport coordinates, is drawn red, which means it is marked.
    EXPECT_EQ(map->Viewport()->ShownPicture().pixel(block - origin), qRgb(255, 0, 0));
    EXPECT_EQ(map->Viewport()->grab().toImage(), expected->Viewport()->grab().toImage());
}

TEST_F(LocationTab, StreetsPeriodsFlagsAndCodesComeBackFromTheRecord) {
    using namespace FyaaLayout;
    QByteArray flags(26, '\0');
    // A flag value other than 0 or 1 must come back unchanged through two round trips.
    flags[0] = 7; // carried as it is
    flags[11] = 1;
    // A blank record of the full ΦΥΑΑ size, so that nothing from Core() takes part in the round
    // trip.
    RecordImage image(Size);
    image.Set(FyaaLayout::ProsopsFlags, flags);
    tab->FromRecord(image);
    test::Find<TEditFloat>(host.get(), u"edZonePrice2015"_s)->SetValue(1250);
    test::Find<TEditFloat>(host.get(), u"edTOprice2018"_s)->SetValue(1.25);
    test::Find<QLineEdit>(host.get(), u"edOdos4"_s)->setText(u"ΕΛΙΑΣ"_s);
    test::Find<QLineEdit>(host.get(), u"edOTCode"_s)->setText(u"101"_s);
    tab->ToRecord(image);

    // A second tab reads the written record and writes it again; whatever survives both passes is
    // compared.
    FyaaLocationTab other(host.get(), 1);
    other.FromRecord(image);
    RecordImage again(Size);
    other.ToRecord(again);
    EXPECT_EQ(again.Get(Odos(4)), u"ΕΛΙΑΣ"_s);
    EXPECT_EQ(again.Get(OTCode), u"101"_s);
    EXPECT_EQ(again.Get(FyaaLayout::ProsopsFlags), flags);
    // The zone history is compared with what the first tab wrote, not with a fixed value.
    EXPECT_EQ(again.Get(ZoneHistory(0, 1)), image.Get(ZoneHistory(0, 1)));
    // The stored texts carry thousands dots; the boxes read them back as numbers.
    EXPECT_EQ(test::Find<TEditFloat>(&other, u"edZonePrice2015"_s)->Value, 1250);
    // This reads the capital-P spelling of the box set through the lower-case spelling above; both
    // find one widget.
    EXPECT_EQ(test::Find<TEditFloat>(&other, u"edTOPrice2018"_s)->Value, 1.25);
}

TEST_F(LocationTab, TheMapZoomsBeforeTheBlockPickIsTried) {
    PlaceOn(u"ΓΑΡΔ"_s);
    auto* map = test::Find<TMap_AS>(host.get(), u"Maps"_s);
    test::Click(host.get(), u"tbMapZoom"_s);
    ASSERT_EQ(map->ToolMode(), TMap_AS::ToolZoom);
    const int before = map->GetZoom();
    // A right click with the zoom tool zooms out.
    Q_EMIT map->OnMapMouseDown(map, Qt::RightButton, Qt::NoModifier, 100, 100); // out
    EXPECT_LT(map->GetZoom(), before);
    // ZoneSheetKind staying 0 shows that no block command ran.
    EXPECT_EQ(RefData().ZoneSheetKind, 0); // the zoom tool picks no block
}

TEST_F(LocationTab, APickOnTheMapRunsTheBlockCommandForTheSheet) {
    PlaceOn(u"ΓΑΡΔ"_s);
    auto* map = test::Find<TMap_AS>(host.get(), u"Maps"_s);
    // After a street is chosen, the map starts in the pick tool.
    ASSERT_EQ(map->ToolMode(), TMap_AS::ToolPick);
    QList<int> listed;
    prompts.OnDialog([&listed](QDialog& d) {
        auto& sqr = dynamic_cast<TfiSqr&>(d);
        listed << sqr.CurrentRow()->Code2;
        return int(QDialog::Rejected);
    });
    // Block 101's outline, at zoom 100.
    Q_EMIT map->OnMapMouseDown(map, Qt::LeftButton, Qt::NoModifier, 1950 - map->GetViewLeft(),
                               1400 - map->GetViewTop());
    // The click point is block 101's map position minus the view origin, so it lands on that
    // block, and the block list opens on it.
    EXPECT_EQ(listed, QList<int>{101});
    EXPECT_TRUE(tab->OTFromMap());
    // The block command records its source as the map, marks the sheet kind as 1, and takes the
    // act's valuation date.
    EXPECT_EQ(RefData().ZoneSheetKind, 1);
    EXPECT_EQ(RefData().ZoneCalcDate, u"2018/12/31"_s);
    // The block list was rejected, so no block code is written.
    EXPECT_EQ(Text(u"edOTCode"_s), QString()); // cancelled
}

} // namespace
