/*
 * Shoots the ΦΥΑΑ 2 shop sheet. A sample sale act is opened with all office tables, and the sheet
 * is docked filled by FillShop. The sheet is saved, then its eight tabs and the usufructuary view
 * are shot. The TfiDBFiles object lives for the whole function, so the reference data stays open
 * while the sheet is in use.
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

// A shop on the first floor of 150 m² on a frontage of 5 m, with a mezzanine.
void FillShop(FyaaRecord& rec) {
    using namespace FyaaLayout;
    FillSamplePlace(rec, u"ΚΑΤΑΣΤΗΜΑ Α' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s);
    RecordImage& image = rec.image;
    // Each listed box is ticked; the texts below give floor 1, a 5,00 m frontage, 150,00 m² and a
    // 20,00 m² mezzanine.
    for (BoolField tick :
         {Fyaa2::cb202, Fyaa2::cb204, Fyaa2::cbOrofos, Fyaa2::cbAOr, Fyaa2::cb228, Fyaa2::cb232})
        image.Set(tick, true);
    image.Set(Fyaa2::edOrofos, u"1"_s);
    image.Set(Fyaa2::edKB, u"5,00"_s);
    image.Set(Fyaa2::edEpifania, u"150,00"_s);
    image.Set(Fyaa2::edPatari, u"20,00"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
}

} // namespace

void Fyaa2Shots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΚΑΤΑΣΤΗΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    // DockSampleSheet is handed the fill function rather than a filled record; it returns null if
    // the sheet did not dock.
    WorkForm* form = DockSampleSheet(*window, "acFyaa2", &FillShop);
    if (!form)
        return;
    // Saved through the form's own menu action before any tab is shot.
    FindByName<QAction>(form, u"miSave"_s)->trigger();
    const char* names[] = {"40-fyaa2-tab0.png", "40-fyaa2-tab1.png", "40-fyaa2-tab2.png",
                           "40-fyaa2-tab3.png", "40-fyaa2-tab4.png", "40-fyaa2-tab5.png",
                           "40-fyaa2-tab6.png", "40-fyaa2-tab7.png"};
    ShootSheetTabs(camera, window.get(), form, names, "40b-fyaa2-usufructuary.png");
}

} // namespace shots
