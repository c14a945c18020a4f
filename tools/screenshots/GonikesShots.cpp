/*
 * Shoots the parental gift declaration and keeps its printed pages. FillGift writes the two
 * parties, notary, burden, earlier gift, proxy and values into Core().CurGonikes, and AddAssets
 * inserts two gift assets under a given code. Both are handed to ReopenedDeclaration with the
 * acDorees action, tblGonikes and a callback that builds the form through
 * ReopenGonikesDeclaration. The result is cast to TfiGonikes. After the tab shots, the form is
 * copied back into the record and its asset rows filled before the PDF is kept. The asset dialog
 * is shot last.
 */
#include <QAction>
#include <QTabWidget>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "declarations/assets/AssetTable.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/gonikes/GonikesPrint.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A father's parental gift to his married daughter, with a burden, an earlier gift, a proxy and
// the first-residence exemption asked.
void FillGift() {
    namespace L = GonikesLayout;
    namespace P = GonikesParty;
    GonikesRecord& rec = Core().CurGonikes;
    rec.EntypoDescr = u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΑΝΘΕΩΝ 12"_s;
    RecordImage& image = rec.image;
    const struct {
        int n;
        const char16_t *afm, *big, *name, *father, *kin, *birth;
    } parties[] = {
        {1, u"045123780", u"ΠΑΠΑΔΟΠΟΥΛΟΣ", u"ΙΩΑΝΝΗΣ", u"ΓΕΩΡΓΙΟΣ", u"ΠΑΤΕΡΑΣ", u"12/04/1950"},
        {2, u"045123781", u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΜΑΡΙΑ", u"ΙΩΑΝΝΗΣ", u"ΘΥΓΑΤΕΡΑ", u"03/09/1980"},
    };
    // L::Party(n) gives each party's start, and the party number is also its code: 1 the father, 2
    // the daughter.
    for (const auto& p : parties) {
        const int s = L::Party(p.n);
        image.Set(At(s, P::Code), p.n);
        image.Set(At(s, P::AFM), QString::fromUtf16(p.afm));
        image.Set(At(s, P::BigName), QString::fromUtf16(p.big));
        image.Set(At(s, P::Name), QString::fromUtf16(p.name));
        image.Set(At(s, P::FName), QString::fromUtf16(p.father));
        image.Set(At(s, P::Syggeneia), QString::fromUtf16(p.kin));
        image.Set(At(s, P::BirthDate), QString::fromUtf16(p.birth));
        image.Set(At(s, P::DOY), u"Α' ΔΟΚΙΜΗΣ"_s);
        image.Set(At(s, P::HOdos), u"ΑΝΘΕΩΝ"_s);
        image.Set(At(s, P::HNum), u"12"_s);
        image.Set(At(s, P::HZip), u"10000"_s);
        image.Set(At(s, P::HDimos), u"ΔΟΚΙΜΗΣ"_s);
    }
    image.Set(L::DOY, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
    image.Set(L::ForolDate, u"05/03/2024"_s);
    image.Set(L::DilType, u"Αρχική"_s);
    image.Set(L::SymbBigName, u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    image.Set(L::SymbName, u"ΕΛΕΝΗ"_s);
    image.Set(L::SymbAFM, u"012345678"_s);
    image.Set(L::SymbEdra, u"ΣΤΑΔΙΟΥ 5 - ΑΘΗΝΑ"_s);
    image.Set(L::Aitia, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΑΚΙΝΗΤΟΥ"_s);
    image.Set(L::GoneasYes, true);
    // Row 1 of the burdens: one mortgage pre-notation worth 20.000,00.
    image.Set(At(L::Bari(1), BariRow::AA), u"1"_s);
    image.Set(At(L::Bari(1), BariRow::Bari), u"ΠΡΟΣΗΜΕΙΩΣΗ ΥΠΟΘΗΚΗΣ"_s);
    image.Set(At(L::Bari(1), BariRow::Axia), u"20.000,00"_s);
    image.Set(L::ApalFirstYes, true);
    image.Set(L::Fyllo, u"1"_s);
    // The earlier gift is the only row, so Synolo1EURO repeats its 100.000,00.
    image.Set(At(L::Prog(1), ProgRow::AA), u"1"_s);
    image.Set(At(L::Prog(1), ProgRow::SymbNumDate), u"4512/10-05-2015"_s);
    image.Set(At(L::Prog(1), ProgRow::AxiaEuro), u"100.000,00"_s);
    image.Set(L::Synolo1EURO, u"100.000,00"_s);
    image.Set(At(L::Plirex(1), PlirexRow::BigName), u"ΓΕΩΡΓΙΟΥ"_s);
    image.Set(At(L::Plirex(1), PlirexRow::Name), u"ΝΙΚΟΛΑΟΣ"_s);
    image.Set(At(L::Plirex(1), PlirexRow::Plirexousio), u"ΠΛΗΡΕΞΟΥΣΙΟ 77/2024"_s);
    image.Set(L::Dik(1), u"ΠΙΣΤΟΠΟΙΗΤΙΚΟ ΟΙΚΟΓΕΝΕΙΑΚΗΣ ΚΑΤΑΣΤΑΣΗΣ"_s);
    // Type and Katigoria are written as the text "0", not as numbers.
    image.Set(L::Type, u"0"_s);
    image.Set(L::Katigoria, u"0"_s);
    image.Set(L::Axia, u"2345678,90"_s); // stored short, shown with its dots
    image.Set(L::ProAxia, u"100.000,00"_s);
    image.Set(L::Eggamos, u"1"_s);
    image.Set(L::Tekna, u"1"_s);
}

// Builds one real-estate gift row under inCode, with the same value for AntAxia and DilAxia.
// Returns whether InsertAsset stored it; the error text is not passed on.
bool AddAsset(qint32 inCode, const QString& details, double value) {
    AssetRow row;
    row.InCode = inCode;
    row.Eidos = RealEstateMark();
    row.Kategory = 1;
    row.AntAxia = value;
    row.DilAxia = value;
    row.Details = details;
    QString error;
    return InsertAsset(AssetKind::Gift, &row, &error);
}

// A flat and a field.
bool AddAssets(qint32 inCode) {
    // && stops at the first failed insert, so the field is tried only after the flat was stored.
    return AddAsset(inCode,
                    u"Διαμέρισμα Γ' ορόφου επί της οδού Ανθέων 12, επιφανείας 85,40 τ.μ., με την "
                    u"αποθήκη του υπογείου."_s,
                    126480) &&
           AddAsset(inCode, u"Αγροτεμάχιο στη θέση Βρύση, 4.000,00 τ.μ."_s, 3200);
}

} // namespace

void GonikesShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    // The lambda adapts ReopenGonikesDeclaration to the Table-to-DeclFrame callback; a null or
    // non-TfiGonikes result ends the shots.
    auto* form = qobject_cast<TfiGonikes*>(ReopenedDeclaration(
        *window, "acDorees", FillGift, AddAssets, Files().tblGonikes,
        [](const Table& t) -> DeclFrame* { return ReopenGonikesDeclaration(t); }));
    if (!form)
        return;
    const char* names[] = {"gon0-parties.png", "gon1-notary.png", "gon2-assets.png",
                           "gon3-earlier.png", "gon4-tax.png"};
    ShootTabs(camera, window.get(), form, u"pgGonikes"_s, names);
    // Its pages as the PDF export writes them, page 2 with the two assets' lines.
    form->FormToRecord();
    form->FillAssetRows();
    // KeepSheetPdf exports with NoShell, copies the file as gon-pages.pdf into the camera's folder
    // and reports a failure on stderr.
    KeepSheetPdf(camera, Printout(GonikesPages(), Core().CurGonikes), "gon-pages.pdf");
    // Tab 2 of pgGonikes is the assets' page, the one shot as gon2-assets.png.
    ShootAssetDialogAndClose(office, camera, *window, form, u"pgGonikes"_s, 2,
                             "gon2b-asset-dialog.png");
}

} // namespace shots
