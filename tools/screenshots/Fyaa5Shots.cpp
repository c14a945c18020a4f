/*
 * Shoots the ΦΥΑΑ 5 sheet and keeps its printed pages. The sheet is docked filled by FillSpace,
 * and its tabs and usufructuary view are shot. The form is then copied back into Core().CurFyaa
 * and exported as PDF while NoShell is installed. The exported file is copied to
 * 75-fyaa5-print.pdf in the camera's folder.
 */
#include <QFile>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/sheets/SheetPrintRoute.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/services/Shell.h"
#include "refdata/store/DBFiles.h"
#include "valuesheets/fyaa5/FYAA5Print.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// A finished basement space of 12 m², a permit of 2004, damaged, co-owned.
void FillSpace(FyaaRecord& rec) {
    namespace F = FyaaLayout::Fyaa5;
    FillSamplePlace(rec, u"ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ Π1 ΟΔΟΣ ΑΝΘΕΩΝ 12"_s);
    RecordImage& image = rec.image;
    for (BoolField box : {F::cbYpogeio, F::cb509, F::cb510, F::cb514, F::cb518})
        image.Set(box, true);
    image.Set(F::ed505, u"12,00"_s);
    image.Set(F::ed509, u"0,85"_s);
    image.Set(FyaaLayout::AdeiaDate, u"31/12/2004"_s);
}

// The export opens its file; here nothing is opened.
class NoShell : public IShell {
public:
    // Reports success without opening anything, so the export carries on as if the file had been
    // shown.
    bool Open(const QUrl&) override { return true; }
};

} // namespace

void Fyaa5Shots(Camera& camera) {
    ShotOffice office(ShotOffice::All);
    if (!office.Ready())
        return;
    TfiDBFiles refdata;
    std::unique_ptr<TfiAAMain> window = OpenSampleAct(u"ΠΩΛΗΣΗ ΘΕΣΗΣ ΣΤΑΘΜΕΥΣΗΣ"_s);
    if (!window)
        return;
    window->resize(1366, 768);

    WorkForm* form = DockSampleSheet(*window, "acFyaa5", &FillSpace);
    if (!form)
        return;
    const char* names[] = {"70-fyaa5-persons.png", "71-fyaa5-location.png", "72-fyaa5-page1.png",
                           "73-fyaa5-page2.png", "74-fyaa5-page3.png"};
    ShootSheetTabs(camera, window.get(), form, names, "70b-fyaa5-usufructuary.png");

    // Its two pages as the PDF export writes them, kept beside the pictures for pdftoppm.
    NoShell shell;
    // Installed only around the export and reset to null right after it.
    SetShell(&shell);
    // The printout reads Core().CurFyaa, so the form's current values must be written into it
    // first.
    form->FormToRecord();
    const QString path = SheetExportPdf(Printout(Fyaa5Pages(), Core().CurFyaa));
    SetShell(nullptr);
    const QString kept = camera.Dir() + u"/75-fyaa5-print.pdf"_s;
    // Any older copy is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(kept);
    // An empty path means the export failed; either failure is only reported, and the pictures
    // already taken stay.
    if (path.isEmpty() || !QFile::copy(path, kept))
        std::fprintf(stderr, "the ΦΥΑΑ 5 PDF was not written\n");
}

} // namespace shots
