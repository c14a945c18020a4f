#include <QAction>
#include <QTabWidget>
#include <memory>

#include "Shots.h"
#include "buildingsheets/k1/K1Print.h"
#include "app/mainwindow/ApaMain.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A flat of 100 m² in a building with pilotis of 250 m² in all, of 2013, air-conditioned, in the
// sample community, owned by the sample's two owners.
void FillFlat() {
    namespace F = KapaLayout;
    KapaRecord& rec = Core().CurKapa;
    rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΟΔΟΣ ΑΝΘΕΩΝ"_s;
    RecordImage& image = rec.image;
    image.Set(F::DOY, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
    image.Set(F::Etos, u"2018"_s);
    image.Set(F::Ektimisi, u"2018"_s);
    image.Set(F::Nomarxia, u"Π.Ε. ΔΟΚΙΜΗΣ"_s);
    image.Set(F::Dimos, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(F::DimDiam, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    image.Set(F::Thesi, u"ΛΑΚΚΑ"_s);
    image.Set(F::Dromos, u"ΑΝΘΕΩΝ - ΡΟΔΩΝ"_s);
    image.Set(F::Perimetros, u"Ο.Τ. 101"_s);
    image.Set(F::Plateia, true);
    image.Set(F::Ekkinisi, u"1.000,00"_s);
    image.Set(F::K1::cb101, true);
    image.Set(F::K1::cb108, true);
    image.Set(F::K1::cb117, true);
    image.Set(F::K1::ed103, u"100,00"_s);
    image.Set(F::K1::ed106, u"10,00"_s);
    image.Set(F::TotalSurf, u"250,00"_s);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
    FillSampleOwners(image, F::Persons);
}

} // namespace

void KapaShots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    WorkForm* form = DockSampleSheet(*window, "acK1", &FillFlat);
    if (!form)
        return;
    const char* names[] = {"a0-k1-persons.png", "a1-k1-property.png", "a2-k1-page1.png",
                           "a3-k1-page2.png",   "a4-k1-page3.png",    "a5-k1-page4.png"};
    ShootSheetTabs(camera, window.get(), form, names, "a0b-k1-usufructuary.png");
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl1"_s);
    form->FormToRecord();
    const SheetPrintout pages = Printout(K1Pages(), Core().CurKapa);
    KeepSheetPdf(camera, pages, "a7-k1-print.pdf");
    KeepSheetPdf(camera, pages, "a8-k1-print-a3.pdf", SheetPaper::A3);
    tabs->setCurrentIndex(1);
    {
        ShootDialog shoot(office, camera, "a6-k1-community.png");
        Click(form, "btGetDimo");
    }
}

} // namespace shots
