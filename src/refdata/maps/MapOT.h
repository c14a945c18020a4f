#pragma once

class QWidget;

// The street map and the block of a value sheet, both ways. The sheet (form) carries the boxes
// edDimosCode and edOTCode, the map control Maps and the block button btGetOT.

// Marks the sheet's block on its map and centres the map on it: the first block position whose
// KataxOTCode1 … 5 (searched in that order) names the block. None: the marks are cleared and
// the view stays.
void ShowOTOnMap(QWidget* form);

// A click at viewport point (x, y) of the sheet's map with the pick tool: the outline under it
// gives the blocks of the map hit (MapOT()), fromMap tells whether it gave any, and the
// sheet's block button is pressed; when its dialog was accepted the block gets the mark.
void MapClickGetOT(QWidget* form, int x, int y, bool& fromMap);
