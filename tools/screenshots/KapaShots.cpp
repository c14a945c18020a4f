#include <QAction>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <span>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "buildingsheets/k1/K1Print.h"
#include "buildingsheets/k2/K2Print.h"
#include "buildingsheets/k3/K3Print.h"
#include "buildingsheets/k4/K4Print.h"
#include "buildingsheets/k5/K5Print.h"
#include "buildingsheets/k6/K6Print.h"
#include "buildingsheets/k7/K7Print.h"
#include "buildingsheets/k8/K8Print.h"
#include "buildingsheets/k9/K9Print.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The sample place, in the sample community, owned by the sample's two owners, described as
// descr.
void FillKapaPlace(const QString& descr) {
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
}

// A flat of 100 m² in a building with pilotis of 250 m² in all, of 2013, air-conditioned.
void FillFlat() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    RecordImage& image = Core().CurKapa.image;
    image.Set(F::Ekkinisi, u"1.000,00"_s);
    image.Set(F::K1::cb101, true);
    image.Set(F::K1::cb108, true);
    image.Set(F::K1::cb117, true);
    image.Set(F::K1::ed103, u"100,00"_s);
    image.Set(F::K1::ed106, u"10,00"_s);
    image.Set(F::TotalSurf, u"250,00"_s);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
}

// A house of 150 m² with 20 m² of ground-floor storage, 30 m² of auxiliary spaces and a 40 m²
// pool, among buildings of 250 m², of 2013, air-conditioned, of a concrete frame, finished, at the
// sample community's price for Κ2.
void FillHouse() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΜΟΝΟΚΑΤΟΙΚΙΑ ΘΕΣΗ ΛΑΚΚΑ"_s);
    RecordImage& image = Core().CurKapa.image;
    for (const auto& [box, text] : {std::pair{F::Ekkinisi, u"650,00"_s},
                                    {F::K2::ed203, u"150,00"_s},
                                    {F::K2::ed204, u"20,00"_s},
                                    {F::K2::ed206, u"30,00"_s},
                                    {F::K2::ed208, u"40,00"_s},
                                    {F::TotalSurf, u"250,00"_s}})
        image.Set(box, text);
    for (BoolField tick : {F::K2::cb207, F::K2::cb209, F::K2::cb215})
        image.Set(tick, true);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
}

// A shop of 80 m² with its common spaces in a building without pilotis, 40 m² of storage, among
// buildings of 250 m², of 2013, air-conditioned, a lift missing, of a concrete frame, finished,
// at the sample community's price for Κ3.
void FillShop() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΚΑΤΑΣΤΗΜΑ ΙΣΟΓΕΙΟ ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    RecordImage& image = Core().CurKapa.image;
    for (const auto& [box, text] : {std::pair{F::Ekkinisi, u"800,00"_s},
                                    {F::K3::ed303, u"80,00"_s},
                                    {F::K3::ed308, u"40,00"_s},
                                    {F::TotalSurf, u"250,00"_s}})
        image.Set(box, text);
    for (BoolField tick : {F::K3::cb304, F::K3::cb308, F::K3::cb310, F::K3::cb311, F::K3::cb317})
        image.Set(tick, true);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
}

// A finished concrete workshop of 800 m² with 100 m² of annexes, of 2005, with machinery.
void FillWorkshop() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΒΙΟΤΕΧΝΙΑ ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    RecordImage& image = Core().CurKapa.image;
    image.Set(F::Ekkinisi, u"360,00"_s);
    image.Set(F::K4::ed408, u"800,00"_s);
    image.Set(F::K4::ed409, u"100,00"_s);
    image.Set(F::K4::cb408, true);
    image.Set(F::K4::cb413, true);
    image.Set(F::K4::ed433, u"25.000,00"_s);
    image.Set(F::AdeiaDate, u"15/05/2005"_s);
}

// A finished brick warehouse of 450 m² closed and 200 m² open, of 1998, with some damage.
void FillWarehouse() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΑΠΟΘΗΚΗ ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    RecordImage& image = Core().CurKapa.image;
    image.Set(F::Ekkinisi, u"200,00"_s);
    image.Set(F::K5::ed503, u"450,00"_s);
    image.Set(F::K5::ed505, u"200,00"_s);
    image.Set(F::K5::cb509, true);
    image.Set(F::K5::cb512, true);
    image.Set(F::K5::ed523, u"2.000,00"_s);
    image.Set(F::K5::ed524, u"20.000,00"_s);
    image.Set(F::AdeiaDate, u"10/10/1998"_s);
}

// A category Β' hotel of 40 bungalows' 1.200 m² and 3.000 m² of main areas, with a pool and a
// court, air-conditioned, from a public auction, of 1995.
void FillHotel() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΞΕΝΟΔΟΧΕΙΟ ΑΚΡΟΓΙΑΛΙ"_s);
    RecordImage& image = Core().CurKapa.image;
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
    FillKapaPlace(u"ΙΔΙΩΤΙΚΟ ΣΧΟΛΕΙΟ ΛΟΦΟΥ"_s);
    RecordImage& image = Core().CurKapa.image;
    image.Set(F::Ekkinisi, u"570,00"_s);
    image.Set(F::K7::ed703, u"1.500,00"_s);
    image.Set(F::K7::ed704, u"300,00"_s);
    image.Set(F::K7::ed706, u"200,00"_s);
    image.Set(F::K7::ed708, u"800,00"_s);
    image.Set(F::K7::cb702, true);
    image.Set(F::K7::cb703, true);
    image.Set(F::AdeiaDate, u"10/09/2004"_s);
}

// A finished tennis club: 100 m² of buildings, a 50 m² pool and 200 m² of courts, of 2013,
// air-conditioned.
void FillSportsClub() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΑΘΛΗΤΙΚΟΣ ΟΜΙΛΟΣ ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    RecordImage& image = Core().CurKapa.image;
    image.Set(F::Ekkinisi, u"570,00"_s);
    image.Set(F::K8::ed803, u"100,00"_s);
    image.Set(F::K8::ed804, u"50,00"_s);
    image.Set(F::K8::ed806, u"200,00"_s);
    image.Set(F::K8::cb806, true);
    image.Set(F::K8::cb808, true);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
}

// A finished building of 300 m² of main and 100 m² of ancillary spaces with escalators and no
// lift, of 1986, to be expropriated.
void FillOtherBuilding() {
    namespace F = KapaLayout;
    FillKapaPlace(u"ΚΤΙΡΙΟ ΟΔΟΣ ΑΝΘΕΩΝ"_s);
    RecordImage& image = Core().CurKapa.image;
    image.Set(F::Ekkinisi, u"720,00"_s);
    image.Set(F::K9::ed903, u"300,00"_s);
    image.Set(F::K9::ed904, u"100,00"_s);
    image.Set(F::K9::cb906, true);
    image.Set(F::K9::cb909, true);
    image.Set(F::K9::cb910, true);
    image.Set(F::K9::cb915, true);
    image.Set(F::AdeiaDate, u"01/06/1986"_s);
}

// One building sheet docked in a sample act and filled (fill): every tab (names), the second
// owner's, and its pages kept as PDFs on A4 and A3 (pdf: the A4 file; the A3 one adds "-a3").
// Then, where the sheet has the auction's option, the tab of its size bands again with it
// ticked (auctionTab, auction). The window stays open until done.
struct KapaSample {
    const char* act;
    const char* action;
    void (*fill)();
    std::span<const char* const> tabs;
    const char* usufructuary;
    const SheetPages<KapaRecord>& (*pages)();
    const char* pdf;
    const char* pdfA3;
    int auctionTab = -1;
    const char* auction = nullptr;
};

void ShootKapa(Camera& camera, const KapaSample& sample,
               const std::function<void(ShotOffice&, WorkForm*)>& more = {}) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(QString::fromUtf8(sample.act));
    if (!window)
        return;
    window->resize(1366, 768);
    WorkForm* form = DockSampleSheet(*window, sample.action, sample.fill);
    if (!form)
        return;
    ShootSheetTabs(camera, window.get(), form, sample.tabs, sample.usufructuary);
    form->FormToRecord();
    const SheetPrintout pages = Printout(sample.pages(), Core().CurKapa);
    KeepSheetPdf(camera, pages, sample.pdf);
    KeepSheetPdf(camera, pages, sample.pdfA3, SheetPaper::A3);
    if (sample.auction) {
        FindByName<QTabWidget>(form, u"PageControl1"_s)->setCurrentIndex(sample.auctionTab);
        Click(form, "cbPleist");
        camera.Shoot(window.get(), sample.auction);
    }
    if (more)
        more(office, form);
}

} // namespace

void KapaShots(Camera& camera) {
    static const char* const k1[] = {"a0-k1-persons.png", "a1-k1-property.png", "a2-k1-page1.png",
                                     "a3-k1-page2.png",   "a4-k1-page3.png",    "a5-k1-page4.png"};
    ShootKapa(camera,
              {"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ", "acK1", &FillFlat, k1, "a0b-k1-usufructuary.png", &K1Pages,
               "a7-k1-print.pdf", "a8-k1-print-a3.pdf"},
              [&camera](ShotOffice& office, WorkForm* form) {
                  FindByName<QTabWidget>(form, u"PageControl1"_s)->setCurrentIndex(1);
                  ShootDialog shoot(office, camera, "a6-k1-community.png");
                  Click(form, "btGetDimo");
              });
    static const char* const k2[] = {"b0-k2-persons.png", "b1-k2-property.png", "b2-k2-page1.png",
                                     "b3-k2-page2.png", "b4-k2-page3.png"};
    ShootKapa(camera, {"ΠΩΛΗΣΗ ΜΟΝΟΚΑΤΟΙΚΙΑΣ", "acK2", &FillHouse, k2, "b0b-k2-usufructuary.png",
                       &K2Pages, "b7-k2-print.pdf", "b8-k2-print-a3.pdf"});
    static const char* const k3[] = {"c0-k3-persons.png", "c1-k3-property.png", "c2-k3-page1.png",
                                     "c3-k3-page2.png",   "c4-k3-page3.png",    "c5-k3-page4.png"};
    ShootKapa(camera, {"ΠΩΛΗΣΗ ΚΑΤΑΣΤΗΜΑΤΟΣ", "acK3", &FillShop, k3, "c0b-k3-usufructuary.png",
                       &K3Pages, "c7-k3-print.pdf", "c8-k3-print-a3.pdf"});
    static const char* const k4[] = {"d0-k4-persons.png", "d1-k4-property.png", "d2-k4-page1.png",
                                     "d3-k4-page2.png",   "d4-k4-page3.png",    "d5-k4-page4.png"};
    ShootKapa(camera,
              {"ΠΩΛΗΣΗ ΒΙΟΤΕΧΝΙΑΣ", "acK4", &FillWorkshop, k4, "d0b-k4-usufructuary.png", &K4Pages,
               "d7-k4-print.pdf", "d8-k4-print-a3.pdf", 3, "d3b-k4-page2-auction.png"});
    static const char* const k5[] = {"e0-k5-persons.png", "e1-k5-property.png", "e2-k5-page1.png",
                                     "e3-k5-page2.png", "e4-k5-page3.png"};
    ShootKapa(camera,
              {"ΠΩΛΗΣΗ ΑΠΟΘΗΚΗΣ", "acK5", &FillWarehouse, k5, "e0b-k5-usufructuary.png", &K5Pages,
               "e7-k5-print.pdf", "e8-k5-print-a3.pdf", 2, "e2b-k5-page1-auction.png"});
    // The hotel is filled with the option; its second shot of the size bands' tab is without it.
    static const char* const k6[] = {"f0-k6-persons.png", "f1-k6-property.png", "f2-k6-page1.png",
                                     "f3-k6-page2-auction.png", "f4-k6-page3.png"};
    ShootKapa(camera, {"ΠΩΛΗΣΗ ΞΕΝΟΔΟΧΕΙΟΥ", "acK6", &FillHotel, k6, "f0b-k6-usufructuary.png",
                       &K6Pages, "f7-k6-print.pdf", "f8-k6-print-a3.pdf", 3, "f5-k6-page2.png"});
    static const char* const k7[] = {"g0-k7-persons.png", "g1-k7-property.png", "g2-k7-page1.png",
                                     "g3-k7-page2.png", "g4-k7-page3.png"};
    ShootKapa(camera, {"ΠΩΛΗΣΗ ΣΧΟΛΕΙΟΥ", "acK7", &FillSchool, k7, "g0b-k7-usufructuary.png",
                       &K7Pages, "g7-k7-print.pdf", "g8-k7-print-a3.pdf"});
    static const char* const k8[] = {"h0-k8-persons.png", "h1-k8-property.png", "h2-k8-page1.png",
                                     "h3-k8-page2.png", "h4-k8-page3.png"};
    ShootKapa(camera,
              {"ΠΩΛΗΣΗ ΑΘΛΗΤΙΚΗΣ ΕΓΚΑΤΑΣΤΑΣΗΣ", "acK8", &FillSportsClub, k8,
               "h0b-k8-usufructuary.png", &K8Pages, "h7-k8-print.pdf", "h8-k8-print-a3.pdf"});
    static const char* const k9[] = {"i0-k9-persons.png", "i1-k9-property.png", "i2-k9-page1.png",
                                     "i3-k9-page2.png", "i4-k9-page3.png"};
    ShootKapa(camera, {"ΠΩΛΗΣΗ ΚΤΙΡΙΟΥ", "acK9", &FillOtherBuilding, k9, "i0b-k9-usufructuary.png",
                       &K9Pages, "i7-k9-print.pdf", "i8-k9-print-a3.pdf"});
}

} // namespace shots
