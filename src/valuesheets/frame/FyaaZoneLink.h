#pragma once

#include "refdata/zone/SqrsRules.h"

class QWidget;

// The one place where the location tab reaches the block look-up and the periods' columns of
// the reference-data layer.
namespace FyaaZoneLink {

// The block dialog on the sheet (form); true when it was closed with OK.
bool GetOTForSheet(QWidget* form, bool fromMap, TProsopsFlags& prosopsFlags);
// lbOdos1 … lbOdos6 by the property frontages of the flags.
void ColorOdosLabels(QWidget* form, const TProsopsFlags& prosopsFlags);

} // namespace FyaaZoneLink
