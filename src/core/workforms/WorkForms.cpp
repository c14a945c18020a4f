/*
 * Keeps the fixed table of work-form kinds and one process-wide registry of the form factories,
 * record recalculations and act-overview factory that other libraries register. Each per-kind call
 * first resolves its action through FindWorkFormKind, so an action in any case is stored and found
 * under the table's spelling, and an action outside the table is refused or yields null. The table
 * and the registry are function-local statics built on first use; only ClearWorkFormRegistry
 * empties the registry.
 */
#include "WorkForms.h"

#include <QHash>
#include <QWidget>

#include "core/workforms/WorkForm.h"

namespace {

// The order is the one WorkFormKinds promises, and both lookups return the first match: FYAA 1-5
// take EntType 1-5, K1-K9 take 11-19, the land sheet 21, and the three declarations 0.
QList<WorkFormKind> MakeKinds() {
    QList<WorkFormKind> kinds;
    for (int n = 1; n <= 5; ++n) {
        // The plot sheet has no valuation-date label.
        kinds.append({QStringLiteral("acFyaa%1").arg(n), QStringLiteral("fiFYAA%1").arg(n), n,
                      n != 3, false, QString()});
    }
    for (int n = 1; n <= 9; ++n) {
        // For example, n = 4 gives acK4, fiK4 and EntType 14, with the date label and Modified
        // cleared after focus.
        kinds.append({QStringLiteral("acK%1").arg(n), QStringLiteral("fiK%1").arg(n), 10 + n, true,
                      true, QString()});
    }
    kinds.append({QStringLiteral("acAAGHS"), QStringLiteral("fiAAGHS"), 21, false, true, {}});
    kinds.append({QStringLiteral("acFMA"), QStringLiteral("fiFMA"), 0, false, false, {}});
    kinds.append({QStringLiteral("acDorees"), QStringLiteral("fiGonikes"), 0, false, false, {}});
    kinds.append({QStringLiteral("acKlir"), QStringLiteral("fiklironomies"), 0, false, false,
                  QStringLiteral("pgKlironomoi")});
    return kinds;
}

struct Registry {
    QHash<QString, WorkFormFactory> forms; // by the kind's action, as the table spells it
    QHash<QString, RecordRecalc> recalcs;
    ActOverviewFactory overview;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

const QList<WorkFormKind>& WorkFormKinds() {
    static const QList<WorkFormKind> kinds = MakeKinds();
    return kinds;
}

const WorkFormKind* FindWorkFormKind(const QString& action) {
    for (const WorkFormKind& kind : WorkFormKinds()) {
        // Case is ignored, so "ACFYAA1" finds the kind spelled acFyaa1.
        if (kind.Action.compare(action, Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

const WorkFormKind* WorkFormKindOfEntType(int entType) {
    // The declarations' 0, and anything below it, never maps to a kind.
    if (entType <= 0)
        return nullptr;
    for (const WorkFormKind& kind : WorkFormKinds()) {
        if (kind.EntType == entType)
            return &kind;
    }
    return nullptr;
}

bool RegisterWorkForm(const QString& action, WorkFormFactory factory) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    if (!kind || !factory)
        return false;
    // Stored under the table's spelling; an existing entry for the kind is replaced.
    TheRegistry().forms.insert(kind->Action, std::move(factory));
    return true;
}

bool HasWorkForm(const QString& action) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    return kind && TheRegistry().forms.contains(kind->Action);
}

WorkForm* CreateWorkForm(const QString& action, QWidget* parent) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    if (!kind)
        return nullptr;
    // value gives an empty std::function when nothing is registered, which the next test catches.
    const WorkFormFactory factory = TheRegistry().forms.value(kind->Action);
    if (!factory)
        return nullptr;
    WorkForm* form = factory(parent);
    if (form)
        form->setObjectName(kind->FormName);
    return form;
}

bool RegisterRecordRecalc(const QString& action, RecordRecalc recalc) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    if (!kind || !recalc)
        return false;
    TheRegistry().recalcs.insert(kind->Action, std::move(recalc));
    return true;
}

const RecordRecalc* FindRecordRecalc(const QString& action) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    if (!kind)
        return nullptr;
    const auto it = TheRegistry().recalcs.constFind(kind->Action);
    // The pointer points into the registry's hash; hold it only until the next registration or
    // clear.
    return it == TheRegistry().recalcs.constEnd() ? nullptr : &*it;
}

void RegisterActOverview(ActOverviewFactory factory) {
    TheRegistry().overview = std::move(factory);
}

bool HasActOverview() {
    return bool(TheRegistry().overview);
}

QWidget* CreateActOverview(QWidget* parent) {
    const ActOverviewFactory& factory = TheRegistry().overview;
    QWidget* overview = factory ? factory(parent) : nullptr;
    // A name the factory already set is kept.
    if (overview && overview->objectName().isEmpty())
        overview->setObjectName(QStringLiteral("fiEpiskopisi"));
    return overview;
}

void ClearWorkFormRegistry() {
    TheRegistry() = Registry();
}
