#pragma once

#include <functional>

class QWidget;
struct AghsPrintLists;

// Where the property lies: the choices of municipality, street and community that fill the
// location part of a value sheet from the reference tables. Each takes the sheet form and
// reaches its boxes by name; the ΦΥΑΑ sheets carry the whole location contract (edDimosCode,
// edOdos1 … edOdos6, the working and period boxes, the groups gbDimos … gbSyntAPAA, btGetOT,
// Maps). The ΦΥΑΑ choices keep the location block of CurFyaa and the head of ZoneWork in step
// with the sheet. A picker left without a choice changes nothing.

// The municipality picker of a ΦΥΑΑ sheet; a choice goes into ZoneWork and FillDimosFields.
void SelectDimos(QWidget* form);
// The current row of the municipalities table into the sheet; street, block and zone emptied.
void FillDimosFields(QWidget* form);

// The street picker of the sheet's municipality, preset at the street shown; without a
// municipality, SelectDromOfDiam. The municipality's codes go into CurFyaa and ZoneWork first.
void SelectMainOdos(QWidget* form);
// The main street of ZoneWork onto the sheet (a number for a name gets " (Ο.Τ.)"), block and
// zone emptied, and the map centred on the street's label; a street without a label says so.
void SetMainOdos(QWidget* form);

// The streets of the districts of Athens (program code 1, districts 1 to 7) and Thessaloniki
// (program code 6, districts 122 to 126) in one list; a pick sets the district as the
// municipality and the street together. A streets file missing from the office is named in a
// message, and the other city is still listed. CurFyaa's and ZoneWork's codes change only with
// a pick that both look-ups confirm; otherwise the sheet and both records stay as they were.
void SelectDromOfDiam(QWidget* form);

// The community picker of a Κ sheet: edNomarxia, edDimos, edDimDiam; the starting price
// edEkkinisi only on the forms named exactly "fiK1", "fiK2" and "fiK3", from edTK1 … edTK3.
void SelectKoinotita(QWidget* form);

// The agricultural-land picker of the land sheet (fiAAGHS, the form given), opened on the
// area and cases the sheet holds; a choice writes the area, its values and its cases, and
// ed202 / ed203 from the particular value when there is one, else from the starting one.
// printLists is the picker's "Εκτύπωση Επιλογών"; without it the command stays disabled.
void SelectDimosAgros(QWidget* fiAAGHS,
                      const std::function<void(const AghsPrintLists&)>& printLists = {});
