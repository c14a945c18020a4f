/*
 * Takes screenshots of the ΦΜΑ transfer form docked in a sample act. It first saves a sample ΦΥΑΑ
 * 1 dwelling sheet, so the form's check list of the act's sheets has an entry. It then fills
 * Core().CurFma with two buyers, two sellers and the values, loads that record into the form and
 * computes the tax. It ticks the first listed sheet and adds it with the form's button, shoots
 * every pgFMA tab and the second buyer's tab, and closes the act. The shared Core() records carry
 * data between the fill helpers and the form, so FillTransfer must run before RecordToForm.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "declarations/fma/FMA.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The act's dwelling sheet (ΦΥΑΑ 1) saved, for the description's check list.
bool SaveSampleDwelling() {
    FyaaRecord& rec = Core().CurFyaa;
    // Starts from an empty record, since Core().CurFyaa is shared across the shots.
    rec.Clear();
    FillSamplePlace(rec, u"ΔΙΑΜΕΡΙΣΜΑ Β' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s);
    rec.image.Set(FyaaLayout::Fyaa1::ed107, u"80,00"_s);
    rec.image.Set(FyaaLayout::Fyaa1::ed107Line, u"80,00"_s);
    rec.image.Set(FyaaLayout::LocationPlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    OfficeTable& t = Files().tblFYAA;
    // If the open or the insert fails, nothing is written and the caller gets false.
    if (!t.Open() || !t.Insert())
        return false;
    SaveFyaaEntypo(t, 1);
    // The post result is taken before Close so the caller learns whether the row was stored.
    const bool posted = t.Post();
    t.Close();
    return posted;
}

// Two buyers and two sellers, half each, the value, the price and a married buyer's first
// residence.
void FillTransfer() {
    namespace L = FmaLayout;
    namespace P = FmaParty;
    FmaRecord& rec = Core().CurFma;
    rec.EntypoDescr = u"ΜΕΤΑΒΙΒΑΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΑΝΘΕΩΝ 12"_s;
    RecordImage& image = rec.image;
    const struct {
        int start;
        const char16_t *big, *name, *afm, *share;
    } parties[] = {
        {L::Buyer(1), u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΜΑΡΙΑ", u"045123780", u"50"},
        {L::Buyer(2), u"ΠΑΠΑΔΟΠΟΥΛΟΣ", u"ΙΩΑΝΝΗΣ", u"045123782", u"1/2"},
        {L::Seller(1), u"ΓΕΩΡΓΙΟΥ", u"ΝΙΚΟΛΑΟΣ", u"045123781", u"50"},
        {L::Seller(2), u"ΓΕΩΡΓΙΟΥ", u"ΕΛΕΝΗ", u"045123783", u"50"},
    };
    // Codes follow the table's order: the buyers get 1 and 2, the sellers 3 and 4.
    int code = 1;
    for (const auto& p : parties) {
        image.Set(At(p.start, P::Code), code++);
        image.Set(At(p.start, P::BigName), QString::fromUtf16(p.big));
        image.Set(At(p.start, P::Name), QString::fromUtf16(p.name));
        image.Set(At(p.start, P::AFM), QString::fromUtf16(p.afm));
        // Every party gets the same street, number and municipality; only the texts in the table
        // differ.
        image.Set(At(p.start, P::Odos), u"ΑΝΘΕΩΝ"_s);
        image.Set(At(p.start, P::Num), u"12"_s);
        image.Set(At(p.start, P::Dimos), u"ΔΟΚΙΜΗΣ"_s);
        image.Set(At(p.start, P::PK), QString::fromUtf16(p.share));
    }
    image.Set(L::DOY, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
    image.Set(L::Etos, u"2018"_s);
    image.Set(L::Ypoboli, 1);
    image.Set(L::FullAxia, u"300.000,00"_s);
    image.Set(L::AxiaPosost, u"300.000,00"_s);
    image.Set(L::Timima, u"280.000,00"_s);
    image.Set(L::Tropos, u"ΑΓΟΡΑ 2005"_s);
    image.Set(L::ApalFirst, true);
    image.Set(L::Katast, 0);
    image.Set(L::NeosAgrot, -1);
    image.Set(L::Ypotikof, u"ΥΠΟΘΗΚΟΦΥΛΑΚΕΙΟ ΔΟΚΙΜΗΣ"_s);
}

} // namespace

void FmaShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΜΕΤΑΒΙΒΑΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    // The dwelling is stored before the transfer form is opened, so the form's clsFromFYAA list
    // can offer it.
    if (!SaveSampleDwelling()) {
        std::fprintf(stderr, "the sample dwelling was not saved\n");
        return;
    }
    // The saved row stays in the table; only the shared current record is emptied.
    Core().CurFyaa.Clear();
    FindByName<QAction>(window.get(), u"acFMA"_s)->trigger();
    // The cast gives null if nothing docked or a different kind of sheet did, and the shots stop
    // there.
    auto* form = qobject_cast<TfiFMA*>(Core().DockedSheet.data());
    if (!form) {
        std::fprintf(stderr, "the transfer did not dock\n");
        return;
    }
    FillTransfer();
    form->RecordToForm();
    form->CalcTax();
    auto* list = FindByName<QListWidget>(form, u"clsFromFYAA"_s);
    // Skipped when the list is empty; the tab shots then go on without an added sheet.
    if (list && list->count() > 0) {
        list->item(0)->setCheckState(Qt::Checked);
        FindByName<QPushButton>(form, u"btSelectedFYAA"_s)->click();
    }
    const char* names[] = {"fma0-first.png",  "fma1-buyers.png",      "fma2-sellers.png",
                           "fma3-values.png", "fma4-description.png", "fma5-tax.png"};
    ShootTabs(camera, window.get(), form, u"pgFMA"_s, names);
    // Tab 1 of pgFMA is the buyers' page (fma1-buyers.png); tab 1 of pgAgorastes inside it is the
    // second buyer.
    FindByName<QTabWidget>(form, u"pgFMA"_s)->setCurrentIndex(1);
    FindByName<QTabWidget>(form, u"pgAgorastes"_s)->setCurrentIndex(1);
    camera.Shoot(window.get(), "fma1b-second-buyer.png");
    // Cleared so the form no longer counts as changed when acClose is triggered.
    form->SetModified(false);
    FindByName<QAction>(window.get(), u"acClose"_s)->trigger();
}

} // namespace shots
