#include <QAction>
#include <QTabWidget>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "buildingsheets/k1/K1Print.h"
#include "buildingsheets/k6/K6Print.h"
#include "buildingsheets/k7/K7Print.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A building sheet described as descr in the sample community, owned by the sample's two
// owners; its image to fill on.
RecordImage& FillPlace(const QString& descr) {
    namespace F = KapaLayout;
    KapaRecord& rec = Core().CurKapa;
    rec.EntypoDescr = descr;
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
    FillSampleOwners(image, F::Persons);
    return image;
}

// A flat of 100 m² in a building with pilotis of 250 m² in all, of 2013, air-conditioned.
void FillFlat() {
    namespace F = KapaLayout;
    RecordImage& image = FillPlace(u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    image.Set(F::Ekkinisi, u"1.000,00"_s);
    image.Set(F::K1::cb101, true);
    image.Set(F::K1::cb108, true);
    image.Set(F::K1::cb117, true);
    image.Set(F::K1::ed103, u"100,00"_s);
    image.Set(F::K1::ed106, u"10,00"_s);
    image.Set(F::TotalSurf, u"250,00"_s);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
}

// A category Β' hotel of 40 bungalows' 1.200 m² and 3.000 m² of main areas, with a pool and a
// court, air-conditioned, from a public auction, of 1995.
void FillHotel() {
    namespace F = KapaLayout;
    RecordImage& image = FillPlace(u"ΞΕΝΟΔΟΧΕΙΟ ΑΚΡΟΓΙΑΛΙ"_s);
    image.Set(F::Ekkinisi, u"850,00"_s);
    image.Set(F::K6::ed603, u"1.200,00"_s);
    image.Set(F::K6::ed605, u"3.000,00"_s);
    image.Set(F::K6::ed607, u"400,00"_s);
    image.Set(F::K6::ed609, u"250,00"_s);
    image.Set(F::K6::ed611, u"600,00"_s);
    image.Set(F::K6::cb603, true);
    image.Set(F::K6::cb606, true);
    image.Set(F::K6::cb609, true);
    image.Set(F::K6::cbPleist, true);
    image.Set(F::AdeiaDate, u"15/05/1995"_s);
}

// A school of 1.500 m² with 300 m² of accessory spaces, a pool and courts, without central
// heating, of 2004.
void FillSchool() {
    namespace F = KapaLayout;
    RecordImage& image = FillPlace(u"ΙΔΙΩΤΙΚΟ ΣΧΟΛΕΙΟ ΛΟΦΟΥ"_s);
    image.Set(F::Ekkinisi, u"570,00"_s);
    image.Set(F::K7::ed703, u"1.500,00"_s);
    image.Set(F::K7::ed704, u"300,00"_s);
    image.Set(F::K7::ed706, u"200,00"_s);
    image.Set(F::K7::ed708, u"800,00"_s);
    image.Set(F::K7::cb702, true);
    image.Set(F::K7::cb703, true);
    image.Set(F::AdeiaDate, u"10/09/2004"_s);
}

// A kind's sheet docked with fill's record: every tab, its A4 and A3 PDFs.
WorkForm* ShootKind(Camera& camera, TfiAAMain& window, const char* action, void (*fill)(),
                    std::span<const char* const> names, const char* usufructuary,
                    const SheetPages<KapaRecord>& pages, const char* a4, const char* a3) {
    WorkForm* form = DockSampleSheet(window, action, fill);
    if (!form)
        return nullptr;
    ShootSheetTabs(camera, &window, form, names, usufructuary);
    form->FormToRecord();
    const SheetPrintout printout = Printout(pages, Core().CurKapa);
    KeepSheetPdf(camera, printout, a4);
    KeepSheetPdf(camera, printout, a3, SheetPaper::A3);
    return form;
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

    form->SetModified(false);
    window.reset();

    // Each further kind in a window of its own.
    const auto open = [&window] {
        window = OpenSampleAct(u"ΠΩΛΗΣΗ ΑΚΙΝΗΤΟΥ"_s);
        if (window)
            window->resize(1366, 768);
        return window != nullptr;
    };
    const char* hotel[] = {"b0-k6-persons.png", "b1-k6-property.png", "b2-k6-page1.png",
                           "b3-k6-page2-auction.png", "b4-k6-page3.png"};
    WorkForm* k6 =
        open() ? ShootKind(camera, *window, "acK6", &FillHotel, hotel, "b0b-k6-usufructuary.png",
                           K6Pages(), "b7-k6-print.pdf", "b8-k6-print-a3.pdf")
               : nullptr;
    if (k6) {
        // Without the option: the ordinary factors, the bands disabled.
        FindByName<QTabWidget>(k6, u"PageControl1"_s)->setCurrentIndex(3);
        Click(k6, "cbPleist");
        camera.Shoot(window.get(), "b5-k6-page2.png");
        k6->SetModified(false);
        window.reset();
    }
    const char* school[] = {"c0-k7-persons.png", "c1-k7-property.png", "c2-k7-page1.png",
                            "c3-k7-page2.png", "c4-k7-page3.png"};
    if (!open())
        return;
    WorkForm* k7 =
        ShootKind(camera, *window, "acK7", &FillSchool, school, "c0b-k7-usufructuary.png",
                  K7Pages(), "c7-k7-print.pdf", "c8-k7-print-a3.pdf");
    if (k7)
        k7->SetModified(false);
}

} // namespace shots
