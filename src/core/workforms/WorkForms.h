#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class WorkForm;
struct SheetRecord;

// The kinds of work form the main window opens, and the factories that the sheet and
// declaration libraries register for them. The core opens and recalculates forms it does not
// know through this registry.
struct WorkFormKind {
    QString Action;   // the main window's open action: "acFyaa1"
    QString FormName; // the form's name, which the parties hand-over reads: "fiFYAA1"
    int EntType;      // the kind stored with a saved sheet (1-5, 11-19, 21); 0 for declarations
    bool DateLabel;   // lbAxiesCalcDate receives the act's valuation date when docked
    bool ClearModifiedAfterFocus; // docking ends with Modified cleared and the notice hidden
    QString FirstTab;             // a page control put on its first tab before the focus, or empty
};

// ΦΥΑΑ 1-5, Κ1-Κ9, the land sheet, then the transfer, gift and inheritance declarations.
const QList<WorkFormKind>& WorkFormKinds();
// By action name, without regard to case; null for an unknown one.
const WorkFormKind* FindWorkFormKind(const QString& action);
const WorkFormKind* WorkFormKindOfEntType(int entType);

using WorkFormFactory = std::function<WorkForm*(QWidget* parent)>;

// A later registration of the same kind replaces the earlier one. False for an unknown action.
bool RegisterWorkForm(const QString& action, WorkFormFactory factory);
bool HasWorkForm(const QString& action);
// The form of that kind, named after it, not yet shown; null when none is registered.
WorkForm* CreateWorkForm(const QString& action, QWidget* parent = nullptr);

// A sheet kind's recalculation from its record: the saved sheet recomputed at the valuation
// date ("yyyy/mm/dd") in place, as its form would compute and save it, without building the
// form. Gives why the sheet has no value at that date (its row is then kept as it was), empty
// when it has one; throws WorkFormFailure when it cannot compute.
using RecordRecalc = std::function<QString(SheetRecord& record, const QString& date)>;
// A later registration replaces the earlier one. False for an unknown action.
bool RegisterRecordRecalc(const QString& action, RecordRecalc recalc);
// Null when the kind registered none: its sheets are recalculated through their form.
const RecordRecalc* FindRecordRecalc(const QString& action);

// The act overview is docked like a work form but is not one: it has no hidden menu items.
using ActOverviewFactory = std::function<QWidget*(QWidget* parent)>;
void RegisterActOverview(ActOverviewFactory factory);
bool HasActOverview();
QWidget* CreateActOverview(QWidget* parent);

// Forgets every registration (tests).
void ClearWorkFormRegistry();
