/*
 * Takes screenshots of the land sheet form of a sample act. AaghsShots prepares the office and
 * reference data, opens the act, and docks the land sheet with FillLand as its fill step. It then
 * steps through every page tab and every building tab, takes two shots that show where the
 * keyboard focus sits, and finally shoots the picker that btGetDimo opens. Each setup step that
 * fails ends the run quietly, with no shot taken.
 */
#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The worked land sheet with three buildings, co-owned, in the sample's land area 1.
void FillLand() {
    namespace F = AaghsLayout;
    // Writes into the shared current land sheet record, which the docked form is then built from.
    // Each value is put into the record's image by its layout field.
    AaghsRecord& rec = Core().CurAaghs;
    rec.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ ΘΕΣΗ ΔΟΚΙΜΗΣ"_s;
    RecordImage& image = rec.image;
    image.Set(F::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    image.Set(F::Etos, u"2018"_s);
    image.Set(F::Nomarxia, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
    image.Set(F::Dimos, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(F::DimDiam, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    image.Set(F::Thesi, u"ΘΕΣΗ ΛΑΚΚΑ"_s);
    // ABA and TOarx are stored as numbers. The ed fields below are stored as texts in the form's
    // own number style, with a dot for thousands and a comma for decimals, e.g. "10.000,00".
    image.Set(F::ABA, 1.2);
    image.Set(F::TOarx, 12.5);
    image.Set(F::SelectedDimCode, u"1"_s);
    for (const BoolField f : {F::cb102, F::cb103b, F::cb105d, F::cb204a, F::cb205b, F::cb303a,
                              F::cb304, F::cbk2303_4, F::cbk3303_2, F::cbk3306, F::cb403a})
        image.Set(f, true);
    for (const auto& [field, text] : {std::pair{F::ed201, u"10.000,00"_s},
                                      {F::ed202, u"1,20"_s},
                                      {F::ed301, u"12,50"_s},
                                      {F::ed302, u"120,00"_s},
                                      {F::edK2302, u"60,00"_s},
                                      {F::edK3302, u"80,00"_s},
                                      {F::ed311, u"2.000,00"_s},
                                      {F::ed401, u"12,50"_s},
                                      {F::ed402, u"10.000,00"_s},
                                      {F::ed405II, u"300,00"_s}})
        image.Set(field, text);
}

} // namespace

void AaghsShots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"_s);
    if (!window)
        return;
    // A fixed size keeps every shot of this form the same dimensions.
    window->resize(1366, 768);
    WorkForm* form = DockSampleSheet(*window, "acAAGHS", &FillLand);
    if (!form)
        return;
    // Six names, one for each page tab in tab order. The loop below indexes this array by the tab
    // number.
    const char* names[] = {"90-aaghs-persons.png", "91-aaghs-location.png", "92-aaghs-page1.png",
                           "93-aaghs-page2.png",   "94-aaghs-page3.png",    "95-aaghs-page4.png"};
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl"_s);
    auto* buildings = FindByName<QTabWidget>(form, u"pgKtismata"_s);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        camera.Shoot(window.get(), names[i]);
    }
    const char* buildingNames[] = {"94a-aaghs-building1.png", "94b-aaghs-building2.png",
                                   "94c-aaghs-building3.png"};
    // Returns to the fifth tab, the one whose shot is numbered 94, before stepping through the
    // building tabs shot as 94a to 94c.
    tabs->setCurrentIndex(4);
    for (int b = 0; b < buildings->count(); ++b) {
        buildings->setCurrentIndex(b);
        camera.Shoot(window.get(), buildingNames[b]);
    }
    // Where the keys go: the buildings' tab bar, then the page, holding the focus.
    window->activateWindow();
    // The shots still go ahead if the window does not become active in time; only a message is
    // printed.
    if (!QTest::qWaitForWindowActive(window.get()))
        std::fprintf(stderr, "the window did not take the keyboard\n");
    buildings->tabBar()->setFocus();
    camera.Shoot(window.get(), "94d-aaghs-buildings-focused.png");
    tabs->currentWidget()->setFocus();
    camera.Shoot(window.get(), "94e-aaghs-page-focused.png");
    // The picker is opened from the second tab. The ShootDialog stays alive across the click that
    // opens it, and the end of the block ends it.
    tabs->setCurrentIndex(1);
    {
        ShootDialog shoot(office, camera, "96-aaghs-picker.png");
        Click(form, "btGetDimo");
    }
}

} // namespace shots
