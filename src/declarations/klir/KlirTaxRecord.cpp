#include "declarations/klir/KlirTax.h"

#include "core/records/EntypaRecords.h"
#include "declarations/scales/TaxTabTexts.h"

// The tax's inputs read from the saved image, so that a declaration computes the same without
// its window.

namespace KlirTax {

Input FromRecord(const KlirRecord& rec) {
    namespace F = KlirLayout;
    using namespace TaxTabTexts;
    const RecordImage& image = rec.image;
    Input in;
    in.klirNum = Choice(image, F::KlirNum, HeirItems);
    in.katigoria = Choice(image, F::Katigoria, CategoryItems);
    in.axia = ShownAmount(image, F::Axia);
    in.proAxia = ShownAmount(image, F::ProAxia);
    in.proForos = ShownAmount(image, F::ProForos);
    in.anapiros = Ticked(image, F::Anapiros);
    in.anilikos = Ticked(image, F::Anilikos);
    in.eggamos = Ticked(image, F::Eggamos);
    in.tekna = image.Get(F::Tekna);
    in.apalFirstYes = image.Get(F::ApalFirstYes);
    return in;
}

} // namespace KlirTax
