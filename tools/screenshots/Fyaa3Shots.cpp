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

// A plot on block 101 of the sample map, with a building on it (the fraction rows), two owners,
// the second a usufructuary.
void FillPlot(FyaaRecord& rec) {
    using namespace FyaaLayout;
    namespace F = FyaaLayout::Fyaa3;
    RecordImage& image = rec.image;
    rec.EntypoDescr = u"ΟΙΚΟΠΕΔΟ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s;
    image.Set(DOY, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
    image.Set(Etos, u"2018"_s);
    const char16_t* names[] = {u"ΑΤΤΙΚΗΣ", u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ", u"ΔΟΚΙΜΗΣ", u"ΔΟΚΙΜΗΣ", u""};
    for (int i = 1; i <= 5; ++i)
        image.Set(PlaceName(i), QString::fromUtf16(names[i - 1]));
    image.Set(Odos1, u"ΑΝΘΕΩΝ"_s);
    image.Set(Number, u"12"_s);
    image.Set(DimosCode, u"94"_s);
    image.Set(ProgramCode, u"94"_s);
    image.Set(DromosCode, u"1"_s);
    image.Set(OTCode, u"101"_s);
    const char16_t* edition[] = {u"Α", u"1.500", u"2,000", u"Α1", u"0,8", u"1,2", u"100", u"1"};
    for (int box = 0; box < EditionBoxes; ++box)
        image.Set(ZoneHistory(1, box), QString::fromUtf16(edition[box]));
    image.Set(F::cb303, true);
    image.Set(F::cb315, true);
    image.Set(F::cb316, true);
    for (const auto& [field, text] : {std::pair{F::edKB, u"8,00"_s},
                                      {F::edEpifania, u"250,00"_s},
                                      {F::edTEp, u"100,00"_s},
                                      {F::edIsog, u"50,00"_s},
                                      {F::edTE, u"40,00"_s},
                                      {F::edK3, u"0,40"_s}})
        image.Set(field, text);
    const struct {
        const char16_t *big, *name, *afm;
        int kind;
    } people[] = {{u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΜΑΡΙΑ", u"045123780", 1},
                  {u"ΓΕΩΡΓΙΟΥ", u"ΝΙΚΟΛΑΟΣ", u"045123781", 2}};
    for (int n = 0; n < 2; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), QString::fromUtf16(people[n].big));
        image.Set(At(slot, SheetPerson::Name), QString::fromUtf16(people[n].name));
        image.Set(At(slot, SheetPerson::AFM), QString::fromUtf16(people[n].afm));
        image.Set(At(slot, SheetPerson::Pososto), u"100,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), people[n].kind);
        image.Set(At(slot, SheetPerson::EpikDate), u"1950/03/01"_s);
    }
}

// Shows the sheet's dialog over the main window and pictures the screen, then cancels it.
class ShootDialog : public IPrompts {
public:
    ShootDialog(IPrompts& office, Camera& camera, const char* name)
        : office_(office), camera_(camera), name_(name) {
        SetPrompts(this);
    }
    ~ShootDialog() override { SetPrompts(&office_); }
    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override {
        return office_.Ask(kind, text, buttons, caption);
    }
    int Exec(QDialog& dialog) override {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            std::fprintf(stderr, "the dialog %s was never shown\n", name_);
        QTest::qWait(50);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString file = camera_.Dir() + u'/' + QLatin1String(name_);
        // Under a real display the dialog over the sheet; off screen the dialog alone.
        if (QGuiApplication::platformName() != u"xcb"_s || !screen ||
            !screen->grabWindow(0).save(file))
            camera_.Shoot(&dialog, name_);
        dialog.reject();
        return QDialog::Rejected;
    }

private:
    IPrompts& office_;
    Camera& camera_;
    const char* name_;
};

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

    FindByName<QAction>(window.get(), u"acFyaa3"_s)->trigger();
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    if (!form) {
        std::fprintf(stderr, "the ΦΥΑΑ 3 sheet did not dock\n");
        return;
    }
    FillPlot(Core().CurFyaa);
    form->RecordToForm();
    form->Calculate();
    FindByName<QAction>(form, u"miDispAxia"_s)->trigger();
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl"_s);
    const char* names[] = {"50-fyaa3-persons.png", "51-fyaa3-location.png", "52-fyaa3-page1.png",
                           "53-fyaa3-page2.png",   "54-fyaa3-page3.png",    "55-fyaa3-page4.png",
                           "56-fyaa3-page5.png"};
    for (int i = 0; i < tabs->count() && i < int(std::size(names)); ++i) {
        tabs->setCurrentIndex(i);
        camera.Shoot(window.get(), names[i]);
    }
    tabs->setCurrentIndex(0);
    FindByName<QTabWidget>(form, u"PageControl2"_s)->setCurrentIndex(1);
    camera.Shoot(window.get(), "50b-fyaa3-usufructuary.png");

    tabs->setCurrentIndex(5);
    {
        ShootDialog shoot(office, camera, "57-fyaa3-eidiko-sao.png");
        Click(form, "lbSAO3");
    }
    {
        ShootDialog shoot(office, camera, "58-fyaa3-eidiko-k.png");
        Click(form, "lbK4");
    }
    FindByName<QAction>(form, u"miSave"_s)->trigger();
}

} // namespace shots
