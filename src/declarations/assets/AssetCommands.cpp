/*
 * Runs the asset buttons. Insert and change build the kind's detail dialog, start it in the
 * matching mode, run it modally through Prompts and return whether it closed with OK; delete asks
 * first, then deletes through the asset table.
 */
#include "AssetCommands.h"

#include <memory>

#include "declarations/assets/AssetDet.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TfiAssetDet> MakeDialog(QWidget* parent, AssetKind kind) {
    // Any kind other than Gift gets the inheritance dialog.
    if (kind == AssetKind::Gift)
        return std::make_unique<TfiGonikesDet>(parent);
    return std::make_unique<TfiKlironomiesDet>(parent);
}

} // namespace

bool InsertAssetCommand(QWidget* parent, AssetKind kind, qint32 inCode) {
    if (inCode <= 0) {
        ShowMessage(SaveDeclarationFirstText());
        return false;
    }
    // The dialog is owned here and destroyed when the command returns.
    const auto dialog = MakeDialog(parent, kind);
    dialog->StartInsert(inCode);
    return Prompts().Exec(*dialog) == QDialog::Accepted;
}

bool ChangeAssetCommand(QWidget* parent, AssetKind kind, const AssetRow& row) {
    const auto dialog = MakeDialog(parent, kind);
    dialog->StartChange(row);
    return Prompts().Exec(*dialog) == QDialog::Accepted;
}

bool DeleteAssetCommand(AssetKind kind, qint32 inCode, qint32 aa) {
    // An unsaved declaration returns before the question is asked.
    if (inCode <= 0 ||
        !AskYesNoDefaultNo(u"Να γίνει διαγραφή του τρέχοντος περιουσιακού στοιχείου ;"_s))
        return false;
    QString error;
    if (!DeleteAsset(kind, inCode, aa, &error)) {
        ShowMessage(u"Το περιουσιακό στοιχείο δεν διαγράφηκε.\n"_s + error, PromptKind::Error);
        return false;
    }
    return true;
}
