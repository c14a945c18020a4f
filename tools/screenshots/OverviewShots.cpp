/*
 * Writes one sample work form of each kind, plus a notes file, into the open act, then photographs
 * the act overview's pages and the settings dialogs. AddSampleForms fills each record held in the
 * core state and saves it through AddRow with the matching Save function. Because a record is
 * reused, it has to be filled before its AddRow call. Failures are gathered into one flag,
 * reported on stderr, and do not stop the shots. OverviewShots needs a ready ShotOffice and an
 * open sample act, and returns at once without either.
 */
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QListWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FmaLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/LocationLayout.h"
#include "core/records/PartySlots.h"
#include "core/settings/NewPraxiFutures.h"
#include "core/settings/Settings.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// One work form of each kind in the open act, with a few boxes filled, and its notes.
bool AddSampleForms() {
    // Each result is combined with &=, so a failure is remembered while the remaining forms are
    // still written.
    bool ok = true;
    FyaaRecord& f = Core().CurFyaa;
    f.Clear();
    f.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Γ' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s;
    // This is the location block's offset inside the record's image; the columns below are
    // relative to it.
    const int location = FyaaLayout::Location.offset;
    f.image.Set(At(location, LocationLayout::Dimos), u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s);
    f.image.Set(At(location, LocationLayout::MainName), u"ΑΝΘΕΩΝ"_s);
    f.image.Set(At(location, LocationLayout::Number), u"12"_s);
    f.image.Set(FyaaLayout::Fyaa1::ed107, u"85,40"_s);
    f.image.Set(FyaaLayout::Fyaa1::cbC, true);
    f.image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), u"126.480,00"_s);
    ok &= AddRow(Files().tblFYAA, [](Table& t) { SaveFyaaEntypo(t, 1); });
    f.EntypoDescr = u"ΑΠΟΘΗΚΗ ΥΠΟΓΕΙΟΥ"_s;
    // Only the description changes, so this second row keeps the boxes filled above but is saved
    // with number 4 instead of 1.
    ok &= AddRow(Files().tblFYAA, [](Table& t) { SaveFyaaEntypo(t, 4); });
    Core().CurKapa.Clear();
    Core().CurKapa.EntypoDescr = u"ΜΟΝΟΚΑΤΟΙΚΙΑ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s;
    ok &= AddRow(Files().tblKapa, [](Table& t) { SaveKapaEntypo(t, 12); });
    Core().CurAaghs.Clear();
    Core().CurAaghs.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s;
    ok &= AddRow(Files().tblAAGHS, SaveAaghsEntypo);

    FmaRecord& m = Core().CurFma;
    m.Clear();
    m.EntypoDescr = u"ΜΕΤΑΒΙΒΑΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s;
    m.image.Set(FmaLayout::AxiaPosost, u"126.480,00"_s);
    const QString names[] = {u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"ΓΕΩΡΓΙΟΥ"_s, u"ΙΩΑΝΝΙΔΗΣ"_s};
    for (int n = 0; n < 3; ++n) {
        // n = 0 and 1 fill sellers 1 and 2, and n = 2 fills buyer 1. Their codes run 100 to 102,
        // and the tax number ends in n.
        const int slot = n < 2 ? FmaLayout::Seller(n + 1) : FmaLayout::Buyer(1);
        m.image.Set(At(slot, FmaParty::Code), 100 + n);
        m.image.Set(At(slot, FmaParty::AFM), u"04512378%1"_s.arg(n));
        m.image.Set(At(slot, FmaParty::BigName), names[n]);
        m.image.Set(At(slot, FmaParty::Name), u"ΝΙΚΟΛΑΟΣ"_s);
        m.image.Set(At(slot, FmaParty::FName), u"ΚΩΝΣΤΑΝΤΙΝΟΣ"_s);
    }
    ok &= AddRow(Files().tblFMA, SaveFmaEntypo);
    Core().CurKlir.Clear();
    Core().CurKlir.EntypoDescr = u"ΚΛΗΡΟΝΟΜΙΑ ΓΕΩΡΓΙΟΥ"_s;
    ok &= AddRow(Files().tblKlir, SaveKlirEntypo);

    // The notes go under the act's folder. The file is truncated first, and counts as written only
    // if more than zero bytes go out.
    QFile notes(OfficeFolder() + u"/DATA/000000001/TABLES/Details.txt"_s);
    ok &= notes.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          notes.write(u"Ο πωλητής φέρνει το πιστοποιητικό ενεργειακής απόδοσης."_s.toUtf8()) > 0;
    return ok;
}

// A missing list is ignored.
void ShowRow(QWidget* root, const char* list, int row) {
    if (auto* l = qobject_cast<QListWidget*>(Find(root, list)))
        l->setCurrentRow(row);
}

} // namespace

void OverviewShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s);
    if (!window)
        return;
    if (!AddSampleForms())
        std::fprintf(stderr, "the sample work forms were not all written\n");

    window->resize(1264, 792);
    Click(window.get(), "mn1lb1");
    camera.Shoot(window.get(), "20-overview-general.png");
    ShowRow(window.get(), "lbEpiskopisi", 1);
    camera.Shoot(window.get(), "21-overview-properties.png");
    ShowRow(window.get(), "lbEpiskopisi", 2);
    camera.Shoot(window.get(), "22-overview-taxforms.png");

    TfiSettings settings;
    camera.Shoot(&settings, "23-settings-general.png");
    ShowRow(&settings, "lbSettings", 1);
    camera.Shoot(&settings, "24-settings-notary.png");
    ShowRow(&settings, "lbSettings", 2);
    camera.Shoot(&settings, "25-settings-acttypes.png");
    // A feature box's help, as when the box takes the focus.
    if (QWidget* box = Find(&settings, "cbEntypaForologias")) {
        // A focus-in event is sent straight to the box, so its help shows without moving the real
        // focus.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &focus);
        camera.Shoot(&settings, "25b-settings-acttypes-help.png");
    }
    TfiNewPraxiFutures newType;
    camera.Shoot(&newType, "26-new-act-type.png");
}

} // namespace shots
