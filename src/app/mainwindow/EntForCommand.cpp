/*
 * Reopens a saved tax declaration that the user picks from the act's list. The click first counts
 * the records in every declaration kind's table. It stops with an error message if a table will
 * not open, and with a notice if there are no records. Only then does it run the list dialog, take
 * the chosen kind and code, and hand the matching record to that kind's reopen function.
 */
#include "EntForCommand.h"

#include "core/office/Files.h"
#include "declarations/fma/FMA.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/klir/KLIR.h"
#include "declarations/list/EntForList.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// The act's declarations of every kind; -1, after the message, when a table cannot be read.
int CountDeclarations() {
    // Each kind's table is opened, counted and closed in turn, so the result is the sum over all
    // kinds.
    int count = 0;
    for (DeclKind kind : DeclKinds) {
        OfficeTable& t = DefOf(kind).table();
        if (!t.Open()) {
            ShowMessage(u"Δεν ήταν δυνατό να διαβαστούν οι δηλώσεις φορολογίας της πράξης.\n"_s +
                            t.LastError(),
                        PromptKind::Error);
            return -1;
        }
        count += t.RecordCount();
        t.Close();
    }
    return count;
}

void Reopen(DeclKind kind, const Table& t) {
    switch (kind) {
    case DeclKind::Fma:
        ReopenFmaDeclaration(t);
        return;
    case DeclKind::Gonikes:
        ReopenGonikesDeclaration(t);
        return;
    case DeclKind::Klir:
        ReopenKlirDeclaration(t);
        return;
    }
}

} // namespace

void lbLoadEntForologiasClick() {
    const int count = CountDeclarations();
    if (count < 0)
        return;
    if (count == 0) {
        ShowMessage(u"Δεν έχετε αποθηκεύσει καμία δήλωση φορολογίας"_s);
        return;
    }
    DeclKind kind = DeclKind::Fma;
    qint32 code = 0;
    {
        // The list lives in its own block, so the dialog is destroyed before the chosen
        // declaration is reopened; any result other than 1 ends the command.
        TfiEntForList list;
        if (Prompts().Exec(list) != 1)
            return;
        kind = list.SelKind;
        code = list.SelCode;
    }
    // When AtDeclaration returns false, the user is only warned that the declaration was not
    // found.
    if (!AtDeclaration(kind, code, [kind](const Table& t) { Reopen(kind, t); }))
        ShowMessage(u"Η δήλωση δεν βρέθηκε στο αρχείο της πράξης."_s, PromptKind::Warning);
}
