/*
 * Pictures the ΦΥΑΑ 1 sheet and holds the filling and docking helpers that other sheet shots
 * share. FillSamplePlace and FillSampleOwners write a sample property and two owners into a
 * record. DockSampleSheet triggers a main-window action, fills the current record, copies it into
 * the docked form and computes it. SheetShots docks and saves the dwelling, writes a plot straight
 * into the table, and shoots the saved-sheet list. It then reopens the dwelling from the list
 * while OpenFirstRow answers the prompts.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapView.h"
#include "refdata/store/DBFiles.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/list/FYAAList.h"

using namespace Qt::StringLiterals;

namespace shots {

// A property on block 101 of the sample map, with two owners, the second a usufructuary.
void FillSamplePlace(FyaaRecord& rec, const QString& descr) {
    using namespace FyaaLayout;
    RecordImage& image = rec.image;
    rec.EntypoDescr = descr;
    image.Set(DOY, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
    image.Set(Etos, u"2018"_s);
    // PlaceName counts from 1, so i runs from 1 to 5 and names[i - 1] takes entries 0 to 4; the
    // fifth place name is set empty.
    const char16_t* names[] = {u"ΑΤΤΙΚΗΣ", u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ", u"ΔΟΚΙΜΗΣ", u"ΔΟΚΙΜΗΣ", u""};
    for (int i = 1; i <= 5; ++i)
        image.Set(PlaceName(i), QString::fromUtf16(names[i - 1]));
    image.Set(Odos1, u"ΑΝΘΕΩΝ"_s);
    image.Set(Number, u"12"_s);
    image.Set(DimosCode, u"94"_s);
    image.Set(ProgramCode, u"94"_s);
    image.Set(DromosCode, u"1"_s);
    image.Set(OTCode, u"101"_s);
    // One value per box of the first zone-history row; the loop reads edition[box] for each box
    // below EditionBoxes, so the array needs at least that many entries.
    const char16_t* edition[] = {u"Α", u"1.500", u"2,000", u"Α1", u"0,8", u"1,2", u"100", u"1"};
    for (int box = 0; box < EditionBoxes; ++box)
        image.Set(ZoneHistory(1, box), QString::fromUtf16(edition[box]));
    FillSampleOwners(image, Persons);
}

void FillSampleOwners(RecordImage& image, int persons) {
    const struct {
        const char16_t *big, *name, *afm;
        int kind;
        const char16_t* born;
    } people[] = {{u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u"ΜΑΡΙΑ", u"045123780", 1, u"1950/03/01"},
                  {u"ΓΕΩΡΓΙΟΥ", u"ΝΙΚΟΛΑΟΣ", u"045123781", 2, u"1950/03/01"}};
    for (int n = 0; n < 2; ++n) {
        // Each owner takes SheetPerson::Size fields from persons on: the first at persons, the
        // second at persons + Size. Kyriotita gets 1 for the first owner and 2 for the second.
        const int slot = persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), QString::fromUtf16(people[n].big));
        image.Set(At(slot, SheetPerson::Name), QString::fromUtf16(people[n].name));
        image.Set(At(slot, SheetPerson::AFM), QString::fromUtf16(people[n].afm));
        image.Set(At(slot, SheetPerson::Pososto), u"100,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), people[n].kind);
        image.Set(At(slot, SheetPerson::EpikDate), QString::fromUtf16(people[n].born));
    }
}

WorkForm* DockSampleSheet(TfiAAMain& window, const char* action, void (*fill)(FyaaRecord& rec)) {
    // The lambda reads Core().CurFyaa only when it runs, which is after the action has docked the
    // sheet.
    return DockSampleSheet(window, action, [fill] { fill(Core().CurFyaa); });
}

WorkForm* DockSampleSheet(TfiAAMain& window, const char* action,
                          const std::function<void()>& fill) {
    FindByName<QAction>(&window, QLatin1String(action))->trigger();
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    if (!form) {
        std::fprintf(stderr, "the sheet of %s did not dock\n", action);
        return nullptr;
    }
    // The record is filled only once the sheet has docked, then copied into the form's widgets and
    // computed, so the value miDispAxia shows is the sample's.
    fill();
    form->RecordToForm();
    form->Calculate();
    FindByName<QAction>(form, u"miDispAxia"_s)->trigger();
    return form;
}

void ShootSheetTabs(Camera& camera, QWidget* window, WorkForm* form,
                    std::span<const char* const> names, const char* usufructuary) {
    // ΦΥΑΑ 1 keeps the frame's name; the later sheets rename it.
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl1"_s);
    if (!tabs)
        tabs = FindByName<QTabWidget>(form, u"PageControl"_s);
    // Stops at the shorter of the tab count and the name list: seven names over eight tabs shoot
    // seven pictures, and the last tab is left out.
    for (int i = 0; i < tabs->count() && i < int(names.size()); ++i) {
        tabs->setCurrentIndex(i);
        camera.Shoot(window, names[size_t(i)]);
    }
    tabs->setCurrentIndex(0);
    FindByName<QTabWidget>(form, u"PageControl2"_s)->setCurrentIndex(1);
    camera.Shoot(window, usufructuary);
}

namespace {

// The dwelling: second floor, 80 m², a permit of 2004.
void FillDwelling(FyaaRecord& rec) {
    using namespace FyaaLayout;
    FillSamplePlace(rec, u"ΔΙΑΜΕΡΙΣΜΑ Β' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12"_s);
    RecordImage& image = rec.image;
    image.Set(Fyaa1::cb102, true);
    image.Set(Fyaa1::cb121, true);
    image.Set(Fyaa1::cbB, true);
    image.Set(Fyaa1::ed107, u"80,00"_s);
    image.Set(Fyaa1::edOrofos, u"2"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
}

// The list answers by opening its first row.
class OpenFirstRow : public IPrompts {
public:
    // Installs itself as the prompts for its lifetime and hands them back to office when
    // destroyed, so it answers only the calls made inside its scope.
    explicit OpenFirstRow(IPrompts& office) : office_(office) { SetPrompts(this); }
    ~OpenFirstRow() override { SetPrompts(&office_); }
    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override {
        return office_.Ask(kind, text, buttons, caption);
    }
    // Only a dialog holding both sgEntypa and btOpen is answered here; any other goes to office,
    // which logs and rejects it. The dialog is never shown: row 0 is made current, open is
    // clicked, and the result that click set is returned.
    int Exec(QDialog& dialog) override {
        auto* rows = FindByName<QAbstractItemView>(&dialog, u"sgEntypa"_s);
        auto* open = FindByName<QAbstractButton>(&dialog, u"btOpen"_s);
        if (!rows || !open)
            return office_.Exec(dialog);
        rows->setCurrentIndex(rows->model()->index(0, 0));
        open->click();
        return dialog.result();
    }

private:
    IPrompts& office_;
};

// Tabs are matched by their text; with no match the current tab stays, and with two matches the
// later one wins.
void ShowTab(QWidget* form, const QString& caption) {
    auto* tabs = FindByName<QTabWidget>(form, u"PageControl"_s);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
    }
}

} // namespace

void SheetShots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);

    WorkForm* form = DockSampleSheet(*window, "acFyaa1", &FillDwelling);
    if (!form)
        return;
    // Saved first, so the dwelling is a row of the saved-sheet list that is read below.
    FindByName<QAction>(form, u"miSave"_s)->trigger();
    FyaaPrintShots(camera, form);
    const char* names[] = {"30-fyaa1-persons.png", "31-fyaa1-location.png", "32-fyaa1-page1.png",
                           "33-fyaa1-page2.png",   "34-fyaa1-page3.png",    "35-fyaa1-page4.png",
                           "36-fyaa1-page5.png"};
    ShootSheetTabs(camera, window.get(), form, names, "30b-fyaa1-usufructuary.png");

    // A second sheet, a plot, for the list.
    FyaaRecord& plot = Core().CurFyaa;
    // The current record is cleared and refilled as a plot, then written straight into the table
    // instead of through a docked sheet; the table is closed whether or not the insert worked.
    plot.Clear();
    plot.EntypoDescr = u"ΟΙΚΟΠΕΔΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s;
    plot.image.Set(FyaaLayout::Fyaa3::edEpifania, u"350,00"_s);
    OfficeTable& t = Files().tblFYAA;
    if (t.Open() && t.Insert()) {
        SaveFyaaEntypo(t, 3);
        t.Post();
    }
    t.Close();
    std::vector<SavedSheetRow> rows;
    QString error;
    ReadSavedSheets(SheetFamily::Fyaa, &rows, &error);
    TfiFYAAList list(SheetFamily::Fyaa, rows);
    camera.Shoot(&list, "37-fyaa-list.png");
    if (rows.size() > 1) {
        FindByName<QAbstractItemView>(&list, u"sgEntypa"_s)
            ->setCurrentIndex(
                FindByName<QAbstractItemView>(&list, u"sgEntypa"_s)->model()->index(1, 0));
        camera.Shoot(&list, "38-fyaa-list-plot.png");
    }

    // The dwelling opened again from the list: its map as it was when its block was chosen.
    FindByName<QAction>(form, u"miClose"_s)->trigger();
    // Runs pending deleteLater deletions so the closed sheet is gone before the list docks the
    // reopened one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        // Its scope covers only the list action, so the office prompts are back in place before
        // the reopened sheet is shot.
        OpenFirstRow answer(office);
        FindByName<QAction>(window.get(), u"acFYAAList"_s)->trigger();
    }
    if (auto* reopened = qobject_cast<WorkForm*>(Core().DockedSheet.data())) {
        ShowTab(reopened, FyaaLocationTab::Caption());
        camera.Shoot(window.get(), "39-fyaa1-reopened-location.png");
        // Zoomed out, the tiles around the block.
        if (auto* map = FindByName<TMap_AS>(reopened, u"Maps"_s)) {
            Click(map, "tbMapZoom");
            QWidget* view = map->Viewport();
            QTest::mouseClick(view, Qt::RightButton, {}, view->rect().center());
            camera.Shoot(window.get(), "39b-fyaa1-reopened-zoomed-out.png");
        }
    } else {
        std::fprintf(stderr, "the saved sheet did not open from the list\n");
    }
}

} // namespace shots
