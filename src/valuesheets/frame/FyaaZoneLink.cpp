/*
 * Forwards the tab's block dialog and street-label colouring to the reference-data functions of
 * the same names.
 */
#include "FyaaZoneLink.h"

#include "refdata/address/GetOT.h"
#include "refdata/address/ZoneColumns.h"

namespace FyaaZoneLink {

bool GetOTForSheet(QWidget* form, bool fromMap, TProsopsFlags& prosopsFlags) {
    return ::GetOTForSheet(form, fromMap, prosopsFlags);
}

void ColorOdosLabels(QWidget* form, const TProsopsFlags& prosopsFlags) {
    ::ColorOdosLabels(form, prosopsFlags);
}

} // namespace FyaaZoneLink
