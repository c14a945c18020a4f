// ΦΥΑΑ 1's printed pages of the docked sample sheet, as the PDF export writes them, and the map
// print of the sample map; the files are kept beside the pictures for pdftoppm.

#include <QFile>
#include <QLineEdit>
#include <cstdio>

#include "Shots.h"
#include "core/sheets/SheetPrintRoute.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/pages/PdfDocument.h"
#include "platform/services/Shell.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapPrn.h"
#include "refdata/maps/MapView.h"
#include "valuesheets/fyaa1/FYAA1Print.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// The export opens its file; here nothing is opened.
class NoShell : public IShell {
public:
    bool Open(const QUrl&) override { return true; }
};

} // namespace

void KeepSheetPdf(Camera& camera, const SheetPrintout& sheet, const char* name, SheetPaper paper) {
    NoShell shell;
    SetShell(&shell);
    const QString path = SheetExportPdf(sheet, paper);
    SetShell(nullptr);
    const QString kept = camera.Dir() + u'/' + QLatin1String(name);
    QFile::remove(kept);
    if (path.isEmpty() || !QFile::copy(path, kept))
        std::fprintf(stderr, "%s was not written\n", name);
}

void FyaaPrintShots(Camera& camera, WorkForm* form) {
    form->FormToRecord();
    KeepSheetPdf(camera, Printout(Fyaa1Pages(), Core().CurFyaa), "38-fyaa1-print.pdf");
}

void MapPrintShots(Camera& camera, QWidget* sheet, TMap_AS* map) {
    for (const auto& [name, text] :
         {std::pair{u"edDimos"_s, u"ΔΟΚΙΜΗΣ"_s}, std::pair{u"edOdos1"_s, u"ΑΝΘΕΩΝ"_s},
          std::pair{u"edNumber"_s, u"12"_s}}) {
        auto* box = new QLineEdit(text, sheet);
        box->setObjectName(name);
        box->hide();
    }
    // The marked rectangle, then the whole view: one page each.
    PdfDocument pdf(camera.Dir() + u"/39-map-print.pdf"_s);
    QString error;
    for (int i = 0; i < 2; ++i) {
        PageJob job;
        if (!PrepareMapPage(sheet, &job, &error) || !pdf.Send(job, &error))
            break;
        map->Viewport()->ClearSelection();
    }
    if (!error.isEmpty() || !pdf.Finish(&error))
        std::fprintf(stderr, "the map print: %s\n", qPrintable(error));
}

} // namespace shots
