#pragma once

#include <QString>
#include <QStringList>

// A property described in one sentence from a saved sheet of the act, for a declaration's
// property text, with the sum of the owners' values that the sheet holds.

// item: an entry of SavedSheetItems ("kind.AA.descr"). Loads that sheet into the shared
// record of its kind (CurFyaa, CurKapa or CurAaghs), appends one line, the paragraph, to
// lines (earlier lines untouched) and sets value to the sum of its owners' share values.
// A sheet that is no longer there, or an item that names no sheet, appends nothing, leaves
// the shared records as they were and sets value to 0, giving false; so does a sheet whose
// stored image is damaged, which the loader reports to the user (its record is emptied).
bool WritePropertyDescription(QStringList& lines, const QString& item, double& value);

// The building area of the Κ sheet held in CurKapa, of kind entType (11 to 19): the boxes the
// kind counts as the building, 0 when they are empty (or for another kind).
double PropertyAreaFigure(int entType);
