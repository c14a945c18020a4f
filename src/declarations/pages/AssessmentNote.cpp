/*
 * Fills the labels of the two assessment-note pages from grid texts, and prints a filled page
 * through the print dialog. FillEkaFma and FillEkaDr each build a PageFill from their grid.
 * PrintAssessmentNote runs the dialog and hands SendNote's failures to the print target to report.
 */
#include "AssessmentNote.h"

#include "core/common/Common.h"
#include "core/sheets/SheetPrintRoute.h"
#include "platform/base/WaitCursor.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PrintDialog.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// How wide the note's names and titles are padded.
constexpr int kPadWidth = 30;

const QString kFailed = u"Η εκτύπωση απέτυχε."_s;

} // namespace

PageFill FillEkaFma(const FmaNoteGrid& grid) {
    PageFill fill;
    // The fifth name's label is spelled with a capital N, as the note has it.
    const QString names[] = {u"qrn1"_s, u"qrn2"_s, u"qrn3"_s, u"qrn4"_s, u"qrN5"_s};
    // Indexes the label array by position, which the five-entry array type keeps in step.
    for (size_t i = 0; i < grid.names.size(); ++i)
        fill.SetText(names[i], PadRight(grid.names[i], kPadWidth));
    for (size_t r = 0; r < grid.titles.size(); ++r) {
        // Title labels count from 1, so title row 0 fills qreka1.
        fill.SetText(u"qreka%1"_s.arg(r + 1), PadRight(grid.titles[r], kPadWidth));
        for (size_t c = 0; c < grid.cells[r].size(); ++c)
            fill.SetText(u"qrN%1%2"_s.arg(c).arg(r + 1), grid.cells[r][c]);
    }
    return fill;
}

PageFill FillEkaDr(const DrNoteGrid& grid) {
    PageFill fill;
    if (!grid.title.isEmpty())
        fill.SetText(u"qrTitle"_s, grid.title);
    fill.SetText(u"qrDN1"_s, grid.surname);
    fill.SetText(u"qrDN2"_s, grid.name);
    fill.SetText(u"qrDN3"_s, grid.afm);
    for (size_t r = 0; r < grid.titles.size(); ++r) {
        fill.SetText(u"qrT%1"_s.arg(r + 1), PadRight(grid.titles[r], kPadWidth));
        fill.SetText(u"qrP%1"_s.arg(r + 1), grid.amounts[r]);
    }
    return fill;
}

QString FmaBuyerHeading(const QString& bigName, const QString& name) {
    if (bigName.isEmpty() && name.isEmpty())
        return {};
    // Example: surname "AB" and name "CDE" give "AB CD."; with only a name, the heading starts
    // with a blank.
    return bigName + u' ' + name.left(2) + u'.';
}

namespace {

// The note laid out and sent copies times, each a job of its own; the failures, to be told once
// the hourglass is gone.
QList<SheetPrintFailure> SendNote(const QString& page, const QString& title, const PageFill& fill,
                                  int copies, IPageSink& sink) {
    QList<SheetPrintFailure> failures;
    WaitCursor hourglass;
    QString error;
    // A page that cannot load ends with a single failure carrying the load error, and nothing is
    // sent.
    std::optional<PageDef> def = LoadPage(page, &error);
    if (!def)
        return {SheetPrintFailure{title, error}};
    // The page is laid out once, and the same job is sent for each copy.
    const PageJob job{title, 1, Duplex::None, {LayoutPage(*def, fill)}};
    for (int copy = 0; copy < copies; ++copy) {
        if (!sink.Send(job, &error))
            failures << SheetPrintFailure{title, error};
    }
    return failures;
}

} // namespace

void PrintAssessmentNote(const QString& page, const QString& title, const PageFill& fill) {
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = 1;
    dialog.ToPage = 1;
    if (!dialog.Execute() || dialog.ChosenRange != PrintSettings::AllPages)
        return;
    DialogPrintTarget target(title);
    // Only a ready target sends; Finish takes the failures together with the shared failure text.
    if (target.Ready())
        target.Finish(SendNote(page, title, fill, target.Copies(), target.Sink()), kFailed);
}
