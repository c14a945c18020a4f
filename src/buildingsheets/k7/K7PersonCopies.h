#pragma once

class RecordImage;

namespace K7 {

// The persons' figures copied from their slots into the sheet's own places (KapaLayout::K7):
// the ownership kind as its list index ("0" to "4"), the age as its box shows it (empty for
// none), the share, the value and the share's value as stored; the rest of those places is
// zero. Run after the slots are written: on every save and by the act's recalculation, so that
// both write the same bytes.
void WritePersonCopies(RecordImage& image);

} // namespace K7
