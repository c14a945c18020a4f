/*
 * Sets up the common frame of the ΦΥΑΑ sheets. FyaaSetup fills the setup the base frame runs from.
 * The constructor adds the location tab and connects its edits to change marking and its look-ups
 * to recalculation. CommonInputs, ShowFyaaValue and GetSES serve each sheet's calculation: they
 * refresh the zone values for the valuation date before reading them, and show the value together
 * with its notice.
 */
#include "FyaaFrame.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/sheets/SheetBoxes.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "refdata/zone/SES.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/summary/SummPrint.h"

using namespace Qt::StringLiterals;

namespace {

SheetFrameSetup FyaaSetup(int kind, const QString& caption, const SheetPages<FyaaRecord>& pages) {
    SheetFrameSetup s;
    s.kind = kind;
    s.caption = caption;
    s.saveQuestion =
        u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ %1 στο αρχείο πριν την έξοδο ;"_s.arg(
            kind);
    s.helpFile = u"Param\\LhFYAA.TXT"_s;
    s.helpKey = &FyaaHelpKey;
    s.record = []() -> SheetRecord& { return Core().CurFyaa; };
    s.table = {[]() -> OfficeTable& { return Files().tblFYAA; }, &SaveFyaaEntypo, true};
    s.codeEdit = u"edfyaaCode"_s;
    s.doy = FyaaLayout::DOY;
    s.etos = FyaaLayout::Etos;
    s.calcDate = FyaaLayout::AxiesCalcDate;
    s.persons = FyaaLayout::Persons;
    s.personCount = FyaaLayout::PersonCount;
    s.keptOnSave = {FyaaLayout::Location}; // the zone procedures'
    // The pages are captured by reference, so they must outlive the frame.
    s.printout = [&pages] { return Printout(pages, Core().CurFyaa); };
    s.summary = &PrintSummaryFyaa;
    return s;
}

} // namespace

FyaaFrame::FyaaFrame(int kind, const QString& caption, const SheetPages<FyaaRecord>& pages,
                     QWidget* parent)
    : SheetFrame(FyaaSetup(kind, caption, pages), parent),
      location_(new FyaaLocationTab(this, kind, Tabs())) {
    AddTab(location_, FyaaLocationTab::Caption(), FindByName<QWidget>(location_, u"edPeriferia"_s));
    AddPart(location_);
    connect(location_, &FyaaLocationTab::Changed, this, &FyaaFrame::ChangeDilosi);
    connect(location_, &FyaaLocationTab::CalculateNeeded, this, [this] { Calculate(); });
    if (kind >= 2) {
        // The later sheets' names, and another owner's tab chosen is a change of the sheet.
        Tabs()->setObjectName(u"PageControl1"_s);
        connect(FindByName<QTabWidget>(this, u"PageControl2"_s), &QTabWidget::currentChanged, this,
                &FyaaFrame::ChangeDilosi);
    }
}

void FyaaFrame::Loaded() {
    location_->ShowLocationGroups();
}

FyaaCommon FyaaFrame::CommonInputs() {
    // The working values follow the valuation date, so the act's recalculation too.
    location_->ApplyZoneYearColumn();
    return {location_->Working(), Core().CurPraxi.AxiesCalcDate()};
}

void FyaaFrame::ShowFyaaValue(double value, const QString& notice) {
    const QString& noZonePrice = location_->NoZonePrice();
    // On screen, the zone's missing-price text takes precedence over the calculation's notice.
    ShowValue(value, noZonePrice.isEmpty() ? notice : noZonePrice);
    // Every recomputation gives it again; the user hears it once, and again only after it went.
    if (notice.isEmpty())
        toldNotice_.clear();
    else if (notice != toldNotice_ && isVisible()) {
        toldNotice_ = notice;
        ShowMessage(notice, PromptKind::Information);
    }
}

void FyaaFrame::GetSES(SheetBoxes& boxes, const QString& check, const QString& result) {
    // An unticked box skips the dialog, but the sheet still computes.
    if (boxes.Checked(check)) {
        // The dialog names the table's line number, or the box name when the table has no such
        // row.
        const SheetBox* line = boxes.Row(result.toLatin1().constData());
        const std::optional<double> c =
            AskSpecialConditions(this, qobject_cast<const TEditReal*>(boxes.Box(result)),
                                 line ? BoxValues::LineNumber(*line) : result);
        if (c)
            boxes.SetValue(result, *c);
        else
            boxes.SetChecked(check, false);
    }
    Calculate();
}

QString FyaaHelpKey(int kind, const QString& caption) {
    // Reads from index 15, right after "(Βλέπε οδηγίες ": "4)" gives 4 and "12)" gives 12.
    QString part = caption.mid(15, 2);
    if (part.endsWith(u')'))
        part.chop(1);
    return u"[S] %1.%2."_s.arg(kind).arg(part);
}
