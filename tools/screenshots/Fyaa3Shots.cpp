/*
 * Shoots the ΦΥΑΑ 3 plot sheet. It docks the sheet filled by FillPlot in a sample act, then shoots
 * its seven tabs and the usufructuary view. It then captures the two dialogs opened from labels on
 * tab 5. The sheet is saved only after every shot.
 */
#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/DBFiles.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A plot with a building on it (the fraction rows, line 315), co-owned.
void FillPlot(FyaaRecord& rec) {
    namespace F = FyaaLayout::Fyaa3;
    FillSamplePlace(rec, u"ΟΙΚΟΠΕΔΟ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s);
    RecordImage& image = rec.image;
    image.Set(F::cb303, true);
    image.Set(F::cb315, true);
    image.Set(F::cb316, true);
    // Each pair is a field and its text, written in the comma-decimal form the other sample fields
    // use.
    for (const auto& [field, text] : {std::pair{F::edKB, u"8,00"_s},
                                      {F::edEpifania, u"250,00"_s},
                                      {F::edTEp, u"100,00"_s},
                                      {F::edIsog, u"50,00"_s},
                                      {F::edTE, u"40,00"_s},
                                      {F::edK3, u"0,40"_s}})
        image.Set(field, text);
}

} // namespace

void Fyaa3Shots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s);
    if (!window)
        return;
    window->resize(1366, 768);

    WorkForm* form = DockSampleSheet(*window, "acFyaa3", &FillPlot);
    if (!form)
        return;
    const char* names[] = {"50-fyaa3-persons.png", "51-fyaa3-location.png", "52-fyaa3-page1.png",
                           "53-fyaa3-page2.png",   "54-fyaa3-page3.png",    "55-fyaa3-page4.png",
                           "56-fyaa3-page5.png"};
    ShootSheetTabs(camera, window.get(), form, names, "50b-fyaa3-usufructuary.png");
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl1"_s);
    // The lbSAO3 and lbK4 labels are clicked on tab 5, so that page must be the current one first.
    tabs->setCurrentIndex(5);
    {
        // Each ShootDialog is scoped to one click, so each dialog gets its own shooter and file
        // name.
        ShootDialog shoot(office, camera, "57-fyaa3-eidiko-sao.png");
        Click(form, "lbSAO3");
    }
    {
        ShootDialog shoot(office, camera, "58-fyaa3-eidiko-k.png");
        Click(form, "lbK4");
    }
    // Unlike the ΦΥΑΑ 2 and 4 shots, the save here comes after all the pictures.
    FindByName<QAction>(form, u"miSave"_s)->trigger();
}

} // namespace shots
