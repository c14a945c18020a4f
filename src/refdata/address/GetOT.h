#pragma once

#include <QHash>
#include <QString>

#include "refdata/zone/SqrsRules.h"

class QWidget;

// The block command of a value sheet: with its municipality and main street chosen, the user
// picks the block and its frontages in the block dialog, on the tables of the edition that the
// valuation date selects; the sheet takes the block, its other streets, the eight working values
// and that edition's year column, then the two other price periods are computed without the
// dialog. The sheet (form) carries the location boxes by name; ZoneSheetKind and ZoneCalcDate
// are set by its caller. Cancel leaves the sheet's block, streets and columns as they were.
//
// fromMap: list the blocks of the last map hit instead of those of the main street.
// Returns whether the dialog was closed with OK.
bool GetOTForSheet(QWidget* form, bool fromMap, TProsopsFlags& flags);

// One other price period (an edition's periodKey) of the sheet's block, through the block
// dialog's rules without its window (SqrSession): its own zone, price and ΣΕ, with the ΣΑΟ and
// ΣΟ of the sheet's working values. A position question takes the answer the user gave in the shown
// dialog (answers by side); it is never asked again. A period without the sheet's block gets an
// empty column, and a notice where tell.
void RecalcZoneForYear(QWidget* form, const QString& key, const TProsopsFlags& flags,
                       const QHash<int, int>& answers = {}, bool tell = true);
