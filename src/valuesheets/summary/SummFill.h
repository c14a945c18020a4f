#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/records/EntypaRecords.h"
#include "platform/pages/PageFill.h"

struct AghsCase;
struct AghsPrintLists;

// The value summaries as pure fillers: the one page of a ΦΥΑΑ sheet (qrFYAA), of a Κ sheet
// (qrK) and of a land sheet (qrAAGHS), and the land-zone details page (qrAAGHSGeoDetails).
// Each takes the record as its form last wrote it, the act's valuation date as stored
// ("yyyy/mm/dd") and today's date; nothing is computed, texts print as the sheet keeps them.
//
// Owners: a slot whose surname is empty prints nothing, its captions and rule included (the
// page draws them with the slot's name label); each slot is judged by itself. The value row
// prints the sheet's own value box, "€" after it; an empty box prints nothing.

PageFill FillSummaryFyaa(const FyaaRecord& sheet, const QString& calcDate, const QDate& today);
PageFill FillSummaryKapa(const KapaRecord& sheet, const QString& calcDate, const QDate& today);

// The land-zone cases a land sheet chose, as the land-zone tables word them.
struct AaghsZoneTexts {
    QString aba;  // the starting basic value's case
    QString eba1; // by road frontage
    QString eba2; // by the sea
};
// The chosen cases among an area's, in the tables' order: the n-th case of each kind, none for
// an index out of range (-1 chooses none); a text over 60 characters is cut to 57 and "...".
AaghsZoneTexts ZoneTextsOf(const std::vector<AghsCase>& cases, int abaIndex, int eba1Index,
                           int eba2Index);

PageFill FillSummaryAaghs(const AaghsRecord& sheet, const AaghsZoneTexts& zone,
                          const QString& calcDate, const QDate& today);

// The land-zone picker's area and its lists of cases: the starting values' cases as they are,
// the road's and the sea's numbered "1.", "2." …, each list in 7-point type when long (over 10
// starting or road cases, over 5 sea cases); the four sea distances only where the picker
// shows its sea group.
PageFill FillAaghsGeoDetails(const AghsPrintLists& lists, const QString& calcDate,
                             const QDate& today);
