#include "Acts.h"

#include <QDialog>
#include <memory>

#include "core/acts/ActRegister.h"
#include "core/acts/CreatePraxi.h"
#include "core/acts/DeletePraxeis.h"
#include "core/acts/PraxeisList.h"
#include "core/acts/Praxi.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNoActs = u"Δεν υπάρχουν αποθηκευμένες πράξεις/υποθέσεις"_s;

// Shows the list over the active acts and gives the chosen one, with the acts table standing
// on its row; none when the list was left or the act is not there any more. A row whose id is
// no act id is refused with its reason after cannot ("Η πράξη δεν μπορεί να ανοίξει: ").
std::optional<ActListRow> ChooseAct(ActiveActs& acts, PraxeisListForm& list,
                                    const QString& cannot) {
    list.SetActs(ReadActList(acts.Cursor()));
    list.FitColumns();
    if (Prompts().Exec(list) != QDialog::Accepted)
        return std::nullopt;
    const std::optional<ActListRow> act = list.CurrentAct();
    if (!act)
        return std::nullopt;
    if (const QString problem = ActIdProblem(act->id); !problem.isEmpty()) {
        ShowMessage(cannot + problem, PromptKind::Error);
        return std::nullopt;
    }
    if (!acts.Find(act->crDate, act->id))
        return std::nullopt;
    return act;
}

const QString kCannotOpen = u"Η πράξη δεν μπορεί να ανοίξει: "_s;

// The active acts for a list, or nothing after telling the user why.
std::unique_ptr<ActiveActs> OpenActiveActs() {
    if (!Files().tblPraxeis.Exists()) {
        ShowMessage(kNoActs);
        return nullptr;
    }
    auto acts = std::make_unique<ActiveActs>();
    if (!acts->IsOpen()) {
        ShowMessage(acts->Error(), PromptKind::Error);
        return nullptr;
    }
    return acts;
}

} // namespace

bool NewAct(QWidget* parent) {
    TfiCreatePraxi form(parent);
    return Prompts().Exec(form) == QDialog::Accepted;
}

bool OpenAct(QWidget* parent) {
    const std::unique_ptr<ActiveActs> open = OpenActiveActs();
    if (!open)
        return false;
    ActiveActs& acts = *open;
    TfiPraxeisList list(parent);
    const std::optional<ActListRow> act = ChooseAct(acts, list, kCannotOpen);
    if (!act)
        return false;
    QString why;
    if (!OpenActAtCurrentRow(&why)) {
        ShowMessage(kCannotOpen + why, PromptKind::Error);
        return false;
    }
    // The act is open all the same; only reopening it at the next start is lost.
    QString error;
    if (!SaveLastAct(act->crDate, act->id, &error))
        ShowMessage(error, PromptKind::Warning);
    return true;
}

bool DeleteAct(QWidget* parent) {
    const std::unique_ptr<ActiveActs> open = OpenActiveActs();
    if (!open)
        return false;
    ActiveActs& acts = *open;
    TfiDeletePraxeis list(parent);
    if (!ChooseAct(acts, list, u"Η πράξη δεν μπορεί να διαγραφεί: "_s))
        return false;
    QString error;
    if (!MarkActDeleted(acts.Cursor(), &error)) {
        ShowMessage(error, PromptKind::Error);
        return false;
    }
    return true;
}

void CloseAct() {
    Core().CurPraxi.Clear();
}
