#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "buildingsheets/k1/K1Print.h"
#include "buildingsheets/k2/K2Print.h"
#include "buildingsheets/k3/K3Print.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The sample community's place with the starting price given, a permit of 2013 and the sample's
// two owners; the sheet's own boxes follow.
RecordImage& FillSamplePlace(const QString& descr, const QString& price) {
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
    image.Set(F::Ekkinisi, price);
    image.Set(F::AdeiaDate, u"01/06/2013"_s);
    FillSampleOwners(image, F::Persons);
    return image;
}

// A flat of 100 m² in a building with pilotis of 250 m² in all, of 2013, air-conditioned, in the
// sample community, owned by the sample's two owners.
void FillFlat() {
    namespace F = KapaLayout;
    RecordImage& image = FillSamplePlace(u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΟΔΟΣ ΑΝΘΕΩΝ"_s, u"1.000,00"_s);
    image.Set(F::K1::cb101, true);
    image.Set(F::K1::cb108, true);
    image.Set(F::K1::cb117, true);
    image.Set(F::K1::ed103, u"100,00"_s);
    image.Set(F::K1::ed106, u"10,00"_s);
    image.Set(F::TotalSurf, u"250,00"_s);
}

// A house of 150 m² with 20 m² of ground-floor storage, 30 m² of auxiliary spaces and a 40 m²
// pool, among buildings of 250 m², air-conditioned, of a concrete frame, finished, at the sample
// community's price for Κ2.
void FillHouse() {
    namespace F = KapaLayout;
    RecordImage& image = FillSamplePlace(u"ΜΟΝΟΚΑΤΟΙΚΙΑ ΘΕΣΗ ΛΑΚΚΑ"_s, u"650,00"_s);
    for (const auto& [box, text] : {std::pair{F::K2::ed203, u"150,00"_s},
                                    {F::K2::ed204, u"20,00"_s},
                                    {F::K2::ed206, u"30,00"_s},
                                    {F::K2::ed208, u"40,00"_s},
                                    {F::TotalSurf, u"250,00"_s}})
        image.Set(box, text);
    for (BoolField tick : {F::K2::cb207, F::K2::cb209, F::K2::cb215})
        image.Set(tick, true);
}

// A shop of 80 m² with its common spaces in a building without pilotis, 40 m² of storage, among
// buildings of 250 m², air-conditioned, with a lift missing, of a concrete frame, finished, at
// the sample community's price for Κ3.
void FillShop() {
    namespace F = KapaLayout;
    RecordImage& image = FillSamplePlace(u"ΚΑΤΑΣΤΗΜΑ ΙΣΟΓΕΙΟ ΟΔΟΣ ΑΝΘΕΩΝ"_s, u"800,00"_s);
    for (const auto& [box, text] : {std::pair{F::K3::ed303, u"80,00"_s},
                                    {F::K3::ed308, u"40,00"_s},
                                    {F::TotalSurf, u"250,00"_s}})
        image.Set(box, text);
    for (BoolField tick : {F::K3::cb304, F::K3::cb308, F::K3::cb310, F::K3::cb311, F::K3::cb317})
        image.Set(tick, true);
}

// A sheet of the kind (action) docked and filled: each tab, the second owner's, and its pages as
// PDF on A4 and A3 (names: the tabs', then the usufructuary's, then the two PDFs).
WorkForm* ShootKapaKind(Camera& camera, TfiAAMain& window, const char* action, void (*fill)(),
                        const SheetPages<KapaRecord>& pages, std::span<const char* const> names) {
    WorkForm* form = DockSampleSheet(window, action, fill);
    if (!form)
        return nullptr;
    const size_t tabs = names.size() - 3;
    ShootSheetTabs(camera, &window, form, names.first(tabs), names[tabs]);
    form->FormToRecord();
    const SheetPrintout printout = Printout(pages, Core().CurKapa);
    KeepSheetPdf(camera, printout, names[tabs + 1]);
    KeepSheetPdf(camera, printout, names[tabs + 2], SheetPaper::A3);
    return form;
}

// Closed without the save question, gone before the next sheet docks.
void CloseSheet(WorkForm* form) {
    form->SetModified(false);
    FindByName<QAction>(form, u"miClose"_s)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    const char* k1[] = {"a0-k1-persons.png",       "a1-k1-property.png", "a2-k1-page1.png",
                        "a3-k1-page2.png",         "a4-k1-page3.png",    "a5-k1-page4.png",
                        "a0b-k1-usufructuary.png", "a7-k1-print.pdf",    "a8-k1-print-a3.pdf"};
    WorkForm* form = ShootKapaKind(camera, *window, "acK1", &FillFlat, K1Pages(), k1);
    if (!form)
        return;
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl1"_s);
    tabs->setCurrentIndex(1);
    {
        ShootDialog shoot(office, camera, "a6-k1-community.png");
        Click(form, "btGetDimo");
    }
    CloseSheet(form);

    const char* k2[] = {"b0-k2-persons.png", "b1-k2-property.png", "b2-k2-page1.png",
                        "b3-k2-page2.png",   "b4-k2-page3.png",    "b0b-k2-usufructuary.png",
                        "b7-k2-print.pdf",   "b8-k2-print-a3.pdf"};
    if (WorkForm* house = ShootKapaKind(camera, *window, "acK2", &FillHouse, K2Pages(), k2))
        CloseSheet(house);
    const char* k3[] = {"c0-k3-persons.png",       "c1-k3-property.png", "c2-k3-page1.png",
                        "c3-k3-page2.png",         "c4-k3-page3.png",    "c5-k3-page4.png",
                        "c0b-k3-usufructuary.png", "c7-k3-print.pdf",    "c8-k3-print-a3.pdf"};
    ShootKapaKind(camera, *window, "acK3", &FillShop, K3Pages(), k3);
}

} // namespace shots
