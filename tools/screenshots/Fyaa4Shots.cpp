/*
 * Shoots the ΦΥΑΑ 4 storage sheet. A sample sale act is opened with all tables and reference data,
 * and the sheet is docked filled by FillStorage. The sheet is saved, then its five tabs and the
 * usufructuary view are shot.
 */
#include <QAction>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/records/EntypaRecords.h"
#include "core/records/FyaaLayout.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A basement storage room of 12 m² entered from the street, with a permit of 2004, a concrete
// frame, co-owned.
void FillStorage(FyaaRecord& rec) {
    using namespace FyaaLayout;
    FillSamplePlace(rec, u"ΑΠΟΘΗΚΗ ΥΠΟΓΕΙΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s);
    RecordImage& image = rec.image;
    // Five boxes are ticked, and ed407 below takes the 12,00 m² area.
    for (BoolField tick :
         {Fyaa4::cbYpogeio, Fyaa4::cbEis1, Fyaa4::cb413, Fyaa4::cb418, Fyaa4::cb422})
        image.Set(tick, true);
    image.Set(Fyaa4::ed407, u"12,00"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
}

} // namespace

void Fyaa4Shots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΑΠΟΘΗΚΗΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    // Returns null if the sheet did not dock; the function then stops without saving or shooting.
    WorkForm* form = DockSampleSheet(*window, "acFyaa4", &FillStorage);
    if (!form)
        return;
    // Saved before ShootSheetTabs, as in the ΦΥΑΑ 2 shots.
    FindByName<QAction>(form, u"miSave"_s)->trigger();
    const char* names[] = {"60-fyaa4-persons.png", "61-fyaa4-location.png", "62-fyaa4-page1.png",
                           "63-fyaa4-page2.png", "64-fyaa4-page3.png"};
    ShootSheetTabs(camera, window.get(), form, names, "60b-fyaa4-usufructuary.png");
}

} // namespace shots
