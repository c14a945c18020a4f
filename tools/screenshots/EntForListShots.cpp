/*
 * Shoots the declaration list dialog. EntForListShots saves two transfer declarations, one gift
 * and one inheritance into the office tables. It then opens the list over the sample act's main
 * window and selects each of its three kinds in turn. ShootOver captures each view: the whole
 * screen under an X11 display, otherwise the list alone. Put and the Fields tables write each
 * party's code, tax number and names into a record image. Each party kind has its own column set,
 * and Put works the same way for all of them.
 */
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "declarations/list/EntForList.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

struct Person {
    qint32 code;
    const char16_t *afm, *big, *name, *father;
};

struct Fields {
    Int32Field code;
    TextField afm, big, name, father;
};
// Each table names the same five columns for one party kind, so Put serves buyers, sellers, gift
// parties, heirs and the deceased alike.
const Fields kFma{FmaParty::Code, FmaParty::AFM, FmaParty::BigName, FmaParty::Name,
                  FmaParty::FName};
const Fields kGift{GonikesParty::Code, GonikesParty::AFM, GonikesParty::BigName, GonikesParty::Name,
                   GonikesParty::FName};
const Fields kHeir{KlirHeir::Code, KlirHeir::AFM, KlirHeir::BigName, KlirHeir::Name,
                   KlirHeir::FName};
const Fields kDeceased{KlirDeceased::Code, KlirDeceased::AFM, KlirDeceased::BigName,
                       KlirDeceased::Name, KlirDeceased::FName};

// Codes the register does not hold: the names stay as saved.
void Put(const Fields& f, RecordImage& image, int start, const Person& p) {
    // At offsets the field by the person block that starts at start. The deceased is written at 0,
    // and the others at the Buyer, Seller, Party or Heir start.
    image.Set(At(start, f.code), p.code);
    image.Set(At(start, f.afm), QString::fromUtf16(p.afm));
    image.Set(At(start, f.big), QString::fromUtf16(p.big));
    image.Set(At(start, f.name), QString::fromUtf16(p.name));
    image.Set(At(start, f.father), QString::fromUtf16(p.father));
}

bool AddDeclarations() {
    FmaRecord& fma = Core().CurFma;
    fma.Clear();
    fma.EntypoDescr = u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΑΝΘΕΩΝ 12"_s;
    Put(kFma, fma.image, FmaLayout::Buyer(1),
        {9001, u"045123780", u"ΠΑΠΑΔΟΠΟΥΛΟΣ", u"ΙΩΑΝΝΗΣ", u"ΓΕΩΡΓΙΟΣ"});
    Put(kFma, fma.image, FmaLayout::Buyer(2),
        {9002, u"045123781", u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΜΑΡΙΑ", u"ΝΙΚΟΛΑΟΣ"});
    Put(kFma, fma.image, FmaLayout::Seller(1),
        {9003, u"098765432", u"ΓΕΩΡΓΙΟΥ", u"ΚΩΝΣΤΑΝΤΙΝΟΣ", u"ΑΘΑΝΑΣΙΟΣ"});
    fma.image.Set(FmaLayout::AxiaPosost, u"126.480,00"_s);
    bool ok = AddRow(Files().tblFMA, [](Table& t) { SaveFmaEntypo(t); });
    // The record is not cleared here, so the second transfer is saved with the same parties and
    // value and only a new description.
    fma.EntypoDescr = u"ΠΩΛΗΣΗ ΑΠΟΘΗΚΗΣ ΥΠΟΓΕΙΟΥ"_s;
    ok &= AddRow(Files().tblFMA, [](Table& t) { SaveFmaEntypo(t); });

    GonikesRecord& gift = Core().CurGonikes;
    gift.Clear();
    gift.EntypoDescr = u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s;
    Put(kGift, gift.image, GonikesLayout::Party(1),
        {9004, u"045123782", u"ΙΩΑΝΝΙΔΗΣ", u"ΔΗΜΗΤΡΙΟΣ", u"ΙΩΑΝΝΗΣ"});
    Put(kGift, gift.image, GonikesLayout::Party(2),
        {9005, u"045123783", u"ΙΩΑΝΝΙΔΟΥ", u"ΕΛΕΝΗ", u"ΔΗΜΗΤΡΙΟΣ"});
    gift.image.Set(GonikesLayout::Axia, u"250000,00"_s);
    ok &= AddRow(Files().tblGonikes, [](Table& t) { SaveGonikEntypo(t); });

    KlirRecord& klir = Core().CurKlir;
    klir.Clear();
    klir.EntypoDescr = u"ΚΛΗΡΟΝΟΜΙΑ ΝΙΚΟΛΑΟΥ ΑΘΑΝΑΣΙΟΥ"_s;
    Put(kDeceased, klir.image, 0, {9006, u"012345674", u"ΑΘΑΝΑΣΙΟΥ", u"ΝΙΚΟΛΑΟΣ", u"ΑΘΑΝΑΣΙΟΣ"});
    Put(kHeir, klir.image, KlirLayout::Heir(1),
        {9007, u"045123784", u"ΑΘΑΝΑΣΙΟΥ", u"ΓΕΩΡΓΙΟΣ", u"ΝΙΚΟΛΑΟΣ"});
    Put(kHeir, klir.image, KlirLayout::Heir(2),
        {9008, u"045123785", u"ΑΘΑΝΑΣΙΟΥ", u"ΑΙΚΑΤΕΡΙΝΗ", u"ΝΙΚΟΛΑΟΣ"});
    klir.image.Set(KlirLayout::EnergSynolo, 312500.0);
    ok &= AddRow(Files().tblKlir, [](Table& t) { SaveKlirEntypo(t); });
    // Every save is attempted even after one fails. The caller stops if any of them failed.
    return ok;
}

// The list over the main window, as the screen shows it under a display; the list alone off
// screen.
void ShootOver(Camera& camera, QDialog& list, const char* name) {
    list.show();
    // The 50 ms wait gives the shown list time to paint before the screen is grabbed.
    QTest::qWait(50);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString file = camera.Dir() + u'/' + QLatin1String(name);
    // grabWindow(0) grabs the whole screen, and the save is tried only under xcb with a primary
    // screen. Without one of these, or when the save fails, the camera shoots the list alone.
    if (QGuiApplication::platformName() != u"xcb"_s || !screen || !screen->grabWindow(0).save(file))
        camera.Shoot(&list, name);
}

} // namespace

void EntForListShots(Camera& camera) {
    ShotOffice office(ShotOffice::Tables);
    if (!office.Ready())
        return;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);
    if (!AddDeclarations()) {
        std::fprintf(stderr, "the declarations were not saved\n");
        return;
    }
    // The list is parented to the main window, so under a display it shows over it.
    TfiEntForList list(window.get());
    const char* names[] = {"list-1-transfers.png", "list-2-gifts.png", "list-3-inheritances.png"};
    for (int kind = 0; kind < 3; ++kind) {
        // Row 0, 1 or 2 selects the transfers, gifts or inheritances. This order matches the file
        // names above.
        FindByName<QListWidget>(&list, u"lbEntFor"_s)->setCurrentRow(kind);
        ShootOver(camera, list, names[kind]);
    }
}

} // namespace shots
