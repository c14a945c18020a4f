#pragma once

#include <QString>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageFill.h"

// The printed pages of the building sheets (Κ1 to Κ9). Page 1 (owners and location) is one
// design for every kind, "K_1", which prints the kind's title; each kind adds its own
// calculation pages ("K1_2", "K1_3"). Fillers are pure: a record in, the page's texts out.

// The path to load a building sheet's page from.
QString KapaPagePath(const QString& name);

// What page 1 prints differently per kind: its title and the size its texts start from before
// they are fitted to their boxes.
struct KapaPage1Kind {
    QString title;
    double pointSize = 10;
};

// Page 1 of any kind: tax office, year, estimate, the four owners, the location, and "NAI" or
// "OXI" for the square and the right of way (Latin capitals, as the official form prints
// them). qlCode is the description and "/1" only when printCode is on; the A3 half prints none.
PageFill FillKapaPage1(const KapaRecord& sheet, const KapaPage1Kind& kind, bool printCode);

// Every building page takes its labels' font name and colour from the program's parameters;
// page 1 also starts its texts at the kind's size.
void KapaPageSetting(PageDef& page, double page1PointSize);

// The residence sheet's calculation pages, as stored, unfitted: page 2 boxes 101 to 128, page 3
// the completion factor (the last stage box that holds one), 134 to 140. qlCode as page 1's,
// with "/2" and "/3".
PageFill FillK1Page2(const KapaRecord& sheet, bool printCode);
PageFill FillK1Page3(const KapaRecord& sheet, bool printCode);

// Κ1's three pages and its A3 sheets (pages 4 and 1, pages 2 and 3); "K1.Pdf".
const KapaPage1Kind& K1Page1Kind();
const SheetPages<KapaRecord>& K1Pages();

// What the user is told when a building sheet's PDF is open elsewhere.
QString KapaPdfInUse();
