#include "declarations/gonikes/GonikesTax.h"

#include "core/records/EntypaRecords.h"
#include "declarations/scales/TaxTabTexts.h"

// The tax's inputs read from the saved image, so that a declaration computes the same without
// its window.

namespace GonikesTax {

Input FromRecord(const GonikesRecord& rec) {
    namespace F = GonikesLayout;
    using namespace TaxTabTexts;
    const RecordImage& image = rec.image;
    Input in;
    in.type = Choice(image, F::Type, 2);
    in.katigoria = Choice(image, F::Katigoria, 3);
    in.axia = ShownAmount(image, F::Axia);
    in.proAxia = ShownAmount(image, F::ProAxia);
    in.proForos = ShownAmount(image, F::ProForos);
    in.eggamos = Ticked(image, F::Eggamos);
    in.tekna = image.Get(F::Tekna);
    in.nisia = Ticked(image, F::Nisia);
    in.anapiros = Ticked(image, F::Anapiros);
    in.apalFirstYes = image.Get(F::ApalFirstYes);
    return in;
}

} // namespace GonikesTax
