// ΦΥΑΑ 1's printed pages of the docked sample sheet, as the PDF export writes them; the file is
// kept beside the pictures for pdftoppm.

#include <QFile>
#include <cstdio>

#include "Shots.h"
#include "core/common/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/services/Shell.h"
#include "valuesheets/frame/FyaaPrintRoute.h"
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

void FyaaPrintShots(Camera& camera, WorkForm* form) {
    NoShell shell;
    SetShell(&shell);
    form->FormToRecord();
    const QString path = FyaaExportPdf(Fyaa1Pages(), Core().CurFyaa);
    SetShell(nullptr);
    const QString kept = camera.Dir() + u"/38-fyaa1-print.pdf"_s;
    QFile::remove(kept);
    if (path.isEmpty() || !QFile::copy(path, kept))
        std::fprintf(stderr, "the ΦΥΑΑ 1 PDF was not written\n");
}

} // namespace shots
