/*
 * Adds the delete button to the shared act list. The button asks twice, both questions defaulting
 * to No, and closes the list with OK only after two Yes answers; the marking itself is left to the
 * caller.
 */
#include "DeletePraxeis.h"

#include <QPushButton>

#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

TfiDeletePraxeis::TfiDeletePraxeis(QWidget* parent) : PraxeisListForm(parent) {
    setObjectName(u"fiDeletePraxeis"_s);
    QPushButton* btDeletePraxi =
        AddActionButton(u"btDeletePraxi"_s, u"Διαγραφή της τρέχουσας πράξης"_s);
    connect(btDeletePraxi, &QPushButton::clicked, this, &TfiDeletePraxeis::btDeletePraxiClick);
}

void TfiDeletePraxeis::btDeletePraxiClick() {
    const std::optional<ActListRow> act = CurrentAct();
    // Without a current row the question names an empty description.
    const QString descr = act ? act->descr : QString();
    if (!AskYesNoDefaultNo(u"Να γίνει διαγραφή της πράξης \""_s + descr + u"\";"_s))
        return;
    if (!AskYesNoDefaultNo(u"Προσοχή με την διαγραφή της πράξης θα διαγραφούν και όλα τα φύλλα "
                           u"αντικειμενικών αξιών. Να γίνει η διαγραφή;"_s))
        return;
    accept();
}
