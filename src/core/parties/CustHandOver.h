#pragma once

#include <QList>
#include <QString>

#include "core/records/UnheldParty.h"

class QWidget;
class CustRow;

// Copies a party of the register into the party boxes of a work form. The form's name (its
// global name: "fiFYAA1", "fiK3", "fiFMA", "fiGonikes", "fiklironomies") chooses the family,
// compared with case, in this order:
//  - "fiFYAA", "fiAAGHS", "fiK": the slot of the persons' tab in front of "PageControl2";
//  - "fiFMA": a buyer (tab 1 of "pgFMA", the buyer of the tab in front of "pgAgorastes") or a
//    seller (tab 2, "pgPolites");
//  - "fiGonikes": the donor or parent (index 1) or the donee (index 2);
//  - "fiklironomies": the deceased (tab 0 of "pgKlir") or heir number index (tab 1).
// Page controls are QTabWidgets; boxes are found by name without regard to case. A box or
// page control the form lacks is passed over, so a form in another state gets nothing rather
// than a failure. Nothing happens without a form. Texts the form's record cannot keep whole are
// told (TellUnheldParties).
void PutCustToForm(const CustRow& cust, QWidget* form, int index);

// A party's texts that the form's record cannot keep whole show "?" in the form (as they are
// stored and printed), and a space for each control character (CR LF one), and one message
// names each such field of the register with its characters, for the user to correct the party
// there: at the hand-over, and when a reopened form refreshed its parties from the register
// (reopened). Empty when there is none.
QString UnheldPartiesMessage(const QList<UnheldParty>& parties, bool reopened);
void TellUnheldParties(const QList<UnheldParty>& parties, bool reopened);
