/*
 * Fills the shared inheritance record with a sample estate and has ReopenedDeclaration save it as
 * the "acKlir" declaration with three assets. It then photographs each tab of the reopened form.
 * FillInheritance writes every value into the record's image through the layout's offsets, using
 * At to reach a column inside a repeated row. AddAssets inserts the asset rows under the code it
 * is handed. KlirShots needs a ready ShotOffice and an open sample act before anything else, and
 * stops without a shot if either, or the reopened form, is missing.
 */
#include <QAction>
#include <QTabWidget>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "declarations/assets/AssetTable.h"
#include "declarations/klir/KLIR.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A father's estate left to his wife and two children: his home and business addresses, the
// will, three heirs with their capacities, eight liabilities, an earlier gift, two proxies, the
// representative and the tax of the first heir's share.
void FillInheritance() {
    namespace L = KlirLayout;
    namespace D = KlirDeceased;
    namespace H = KlirHeir;
    // rec is a reference into the core state, so each Set below changes that shared record itself.
    KlirRecord& rec = Core().CurKlir;
    rec.EntypoDescr = u"ΚΛΗΡΟΝΟΜΙΑ ΓΕΩΡΓΙΟΥ ΠΑΠΑΔΟΠΟΥΛΟΥ"_s;
    RecordImage& image = rec.image;
    image.Set(L::DOY, u"Α' ΔΟΚΙΜΗΣ"_s);
    image.Set(L::ForolDate, u"14/02/2024"_s);
    image.Set(L::DilType, u"Αρχική"_s);
    // Each field is paired with a UTF-16 literal so that one loop can convert and store them all.
    const std::pair<TextField, const char16_t*> deceased[] = {
        {D::AFM, u"045123770"},
        {D::BigName, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"},
        {D::Name, u"ΓΕΩΡΓΙΟΣ"},
        {D::FName, u"ΙΩΑΝΝΗΣ"},
        {D::SName, u"ΑΙΚΑΤΕΡΙΝΗ"},
        {D::DeathDate, u"14/02/2024"},
        {D::HOdos, u"ΑΝΘΕΩΝ"},
        {D::HNum, u"12"},
        {D::HZip, u"10000"},
        {D::HDimos, u"ΔΟΚΙΜΗΣ"},
        {D::HDimDiam, u"ΔΟΚΙΜΗΣ"},
        {D::JOdos, u"ΕΡΜΟΥ"},
        {D::JNum, u"40"},
        {D::JZip, u"10001"},
        {D::JDimos, u"ΔΟΚΙΜΗΣ"},
        {D::BirthPlace, u"ΔΟΚΙΜΗ"},
        {D::BirthDate, u"03/05/1944"},
    };
    for (const auto& [field, text] : deceased)
        image.Set(field, QString::fromUtf16(text));
    image.Set(D::Code, 1);
    image.Set(L::PubDate, u"20/03/2024"_s);
    image.Set(L::Arxi, u"ΕΙΡΗΝΟΔΙΚΕΙΟ ΔΟΚΙΜΗΣ"_s);
    // Bebai's slots count from 1, so slot n takes endings[n - 1]. The array holds exactly five
    // entries to match the loop's bound of 5.
    const char16_t* endings[] = {u"ώνω", u"ω", u"ένα", u"ω", u"μου"};
    for (int n = 1; n <= 5; ++n)
        image.Set(L::Bebai(n), QString::fromUtf16(endings[n - 1]));
    image.Set(L::Dik(1), u"ΛΗΞΙΑΡΧΙΚΗ ΠΡΑΞΗ ΘΑΝΑΤΟΥ"_s);
    image.Set(L::Dik(2), u"ΠΙΣΤΟΠΟΙΗΤΙΚΟ ΠΛΗΣΙΕΣΤΕΡΩΝ ΣΥΓΓΕΝΩΝ"_s);
    const struct {
        const char16_t *afm, *big, *name, *kin;
        int capacity;
    } heirs[] = {
        {u"045123771", u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΑΙΚΑΤΕΡΙΝΗ", u"ΣΥΖΥΓΟΣ", 1},
        {u"045123772", u"ΠΑΠΑΔΟΠΟΥΛΟΣ", u"ΙΩΑΝΝΗΣ", u"ΥΙΟΣ", 1},
        {u"045123773", u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΜΑΡΙΑ", u"ΘΥΓΑΤΕΡΑ", 2},
    };
    // Heir slots count from 1 while the array counts from 0. The loop bound follows the array, so
    // adding a heir needs only a new entry.
    for (int i = 1; i <= int(std::size(heirs)); ++i) {
        const auto& h = heirs[i - 1];
        // s is the heir's slot, and each At(s, column) below addresses one of that heir's fields.
        const int s = L::Heir(i);
        image.Set(At(s, H::AFM), QString::fromUtf16(h.afm));
        image.Set(At(s, H::BigName), QString::fromUtf16(h.big));
        image.Set(At(s, H::Name), QString::fromUtf16(h.name));
        // Only the first heir gets a different father's name from the other two.
        image.Set(At(s, H::FName), i == 1 ? u"ΝΙΚΟΛΑΟΣ"_s : u"ΓΕΩΡΓΙΟΣ"_s);
        image.Set(At(s, H::Odos), u"ΑΝΘΕΩΝ"_s);
        image.Set(At(s, H::Num), u"12"_s);
        image.Set(At(s, H::TK), u"10000"_s);
        image.Set(At(s, H::Dimos), u"ΔΟΚΙΜΗΣ"_s);
        image.Set(At(s, H::Phone), u"2101234567"_s);
        image.Set(At(s, H::DOY), u"Α' ΔΟΚΙΜΗΣ"_s);
        image.Set(At(s, H::Syggeneia), QString::fromUtf16(h.kin));
        image.Set(At(s, H::YpovDilosi), u"ΝΑΙ"_s);
        image.Set(At(s, H::Idiotita), h.capacity);
        // Heirs take codes 2, 3 and 4, after the deceased's code 1.
        image.Set(At(s, H::Code), 1 + i);
    }
    const char16_t* burdens[] = {
        u"ΔΑΝΕΙΟ ΣΤΕΓΑΣΤΙΚΟ", u"ΕΞΟΔΑ ΚΗΔΕΙΑΣ",    u"ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤΟΣ 2023",
        u"ΕΝΦΙΑ 2024",        u"ΟΦΕΙΛΗ ΔΕΗ",       u"ΚΟΙΝΟΧΡΗΣΤΑ",
        u"ΝΟΣΗΛΕΙΑ",          u"ΑΜΟΙΒΗ ΔΙΚΗΓΟΡΟΥ",
    };
    double total = 0;
    // burdens has eight entries, so PathRowsShown must not exceed eight.
    for (int r = 1; r <= L::PathRowsShown; ++r) {
        const int row = L::Path(r);
        // Odd rows get an extra half so that decimals show: r = 1 gives 500.5, r = 2 gives 1000, r
        // = 3 gives 1500.5. Over eight rows the total is 18000 + 4 × 0.5 = 18002.
        const double value = 500.0 * r + 0.5 * (r % 2);
        total += value;
        image.Set(At(row, KlirPathRow::AA), QString::number(r));
        image.Set(At(row, KlirPathRow::Bari), QString::fromUtf16(burdens[r - 1]));
        image.Set(At(row, KlirPathRow::Apodeiktika), u"ΒΕΒΑΙΩΣΗ %1/2024"_s.arg(r));
        // Each row's value is stored as text with two decimals, while the total below is stored as
        // a number.
        image.Set(At(row, KlirPathRow::Axia), FormatNumber(value, 2));
    }
    image.Set(L::PathSynolo, total);
    image.Set(L::ApalFirstYes, true);
    image.Set(L::Fyllo, u"1"_s);
    image.Set(L::ForolPsiliNo, true);
    // A single earlier gift fills the first row of that list.
    image.Set(At(L::Prog(1), ProgRow::AA), u"1"_s);
    image.Set(At(L::Prog(1), ProgRow::SymbNumDate), u"4512/10-05-2015"_s);
    image.Set(At(L::Prog(1), ProgRow::AFM), u"012345678"_s);
    image.Set(At(L::Prog(1), ProgRow::NotaryName), u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(At(L::Prog(1), ProgRow::AxiaEuro), u"50.000,00"_s);
    image.Set(L::ProgSynolo(2), u"50.000,00"_s);
    const struct {
        const char16_t *afm, *big, *name, *paper;
    } proxies[] = {
        {u"078451236", u"ΓΕΩΡΓΙΟΥ", u"ΝΙΚΟΛΑΟΣ", u"ΠΛΗΡΕΞΟΥΣΙΟ 77/2024"},
        {u"078451237", u"ΔΗΜΗΤΡΙΟΥ", u"ΕΛΕΝΗ", u"ΠΛΗΡΕΞΟΥΣΙΟ 78/2024"},
    };
    // The bound of 2 matches the two entries in proxies.
    for (int p = 1; p <= 2; ++p) {
        const int row = L::Plirex(p);
        image.Set(At(row, PlirexRow::AFM), QString::fromUtf16(proxies[p - 1].afm));
        image.Set(At(row, PlirexRow::BigName), QString::fromUtf16(proxies[p - 1].big));
        image.Set(At(row, PlirexRow::Name), QString::fromUtf16(proxies[p - 1].name));
        image.Set(At(row, PlirexRow::Odos), u"ΣΤΑΔΙΟΥ"_s);
        image.Set(At(row, PlirexRow::Num), u"5"_s);
        image.Set(At(row, PlirexRow::TK), u"10562"_s);
        image.Set(At(row, PlirexRow::Dimos), u"ΑΘΗΝΑΙΩΝ"_s);
        image.Set(At(row, PlirexRow::Phone), u"2103214567"_s);
        image.Set(At(row, PlirexRow::Plirexousio), QString::fromUtf16(proxies[p - 1].paper));
    }
    // The representative repeats the first proxy's surname, name, tax number and address.
    image.Set(L::AntikBigName, u"ΓΕΩΡΓΙΟΥ"_s);
    image.Set(L::AntikName, u"ΝΙΚΟΛΑΟΣ"_s);
    image.Set(L::AntikAFM, u"078451236"_s);
    image.Set(L::AntikOdos, u"ΣΤΑΔΙΟΥ"_s);
    image.Set(L::AntikNum, u"5"_s);
    image.Set(L::KlirNum, u"0"_s);
    image.Set(L::Katigoria, u"0"_s);
    image.Set(L::Axia, u"385000,5"_s); // stored short, shown with its dots
    image.Set(L::ProAxia, u"50000"_s);
    image.Set(L::Eggamos, u"1"_s);
    image.Set(L::Tekna, u"2"_s);
}

// Builds one real-estate row of category 1. TotalAxia is the larger of the two values, so 126480
// and 140000 give 140000. Any error text is dropped, and only InsertAsset's result is returned.
bool AddAsset(qint32 inCode, const QString& details, double ant, double agor) {
    AssetRow row;
    row.InCode = inCode;
    row.Eidos = RealEstateMark();
    row.Kategory = 1;
    row.AntAxia = ant;
    row.AgorAxia = agor;
    row.TotalAxia = std::max(ant, agor);
    row.Details = details;
    QString error;
    return InsertAsset(AssetKind::Inheritance, &row, &error);
}

// A flat, a shop and a field.
bool AddAssets(qint32 inCode) {
    // Through &&, a failed insert skips the remaining assets and the function returns false.
    return AddAsset(inCode,
                    u"Διαμέρισμα Γ' ορόφου επί της οδού Ανθέων 12, επιφανείας 85,40 τ.μ., με την "
                    u"αποθήκη του υπογείου."_s,
                    126480, 140000) &&
           AddAsset(inCode, u"Κατάστημα ισογείου επί της οδού Ερμού 40, 42 τ.μ."_s, 98000.5,
                    95000) &&
           AddAsset(inCode, u"Αγροτεμάχιο στη θέση Βρύση, 4.000,00 τ.μ."_s, 3200, 6000);
}

} // namespace

void KlirShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΑΠΟΔΟΧΗ ΚΛΗΡΟΝΟΜΙΑΣ"_s);
    if (!window)
        return;
    // The window gets a fixed size so that every shot has the same dimensions.
    window->resize(1366, 768);
    // qobject_cast gives null when the reopened frame is not a Tfiklironomies, and the function
    // then returns below.
    auto* form = qobject_cast<Tfiklironomies*>(
        ReopenedDeclaration(*window, "acKlir", FillInheritance, AddAssets, Files().tblKlir,
                            [](const Table& t) -> DeclFrame* { return ReopenKlirDeclaration(t); }));
    if (!form)
        return;
    // These are the file names handed to ShootTabs for the form's pgKlir tabs.
    const char* names[] = {"klir0-deceased.png", "klir1-heirs.png", "klir2-assets.png",
                           "klir3-earlier.png", "klir4-tax.png"};
    ShootTabs(camera, window.get(), form, u"pgKlir"_s, names);
    // The outer tab index 1 with the inner heirs tab index 2 shows the third heir.
    FindByName<QTabWidget>(form, u"pgKlir"_s)->setCurrentIndex(1);
    FindByName<QTabWidget>(form, u"pgKlironomoi"_s)->setCurrentIndex(2);
    camera.Shoot(window.get(), "klir1b-third-heir.png");
    // The asset dialog is opened from pgKlir's tab index 2 and closed again after its shot.
    ShootAssetDialogAndClose(office, camera, *window, form, u"pgKlir"_s, 2,
                             "klir2b-asset-dialog.png");
}

} // namespace shots
