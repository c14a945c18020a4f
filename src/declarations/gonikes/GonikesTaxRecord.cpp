#include "declarations/gonikes/GonikesTax.h"

#include "core/records/EntypaRecords.h"
#include "core/widgets/KVEditsRules.h"

using namespace Qt::StringLiterals;

// The tax's inputs read from the saved image, so that a declaration computes the same without
// its window.

namespace GonikesTax {

namespace {

// A radio group's stored item; an empty text, or one naming no item, leaves the group at its
// first item, as a new declaration shows it.
int Choice(const RecordImage& image, TextField field, int items) {
    bool ok = false;
    const int item = image.Get(field).toInt(&ok);
    return ok && item >= 0 && item < items ? item : 0;
}

bool Ticked(const RecordImage& image, TextField flag) {
    return image.Get(flag) == u"1"_s;
}

// An amount box shows a stored amount with its thousand dots, whether or not they were stored.
QString Shown(const RecordImage& image, TextField field) {
    return KVEditsRules::ShownStoredReal(image.Get(field), 2);
}

} // namespace

Input FromRecord(const GonikesRecord& rec) {
    namespace F = GonikesLayout;
    const RecordImage& image = rec.image;
    Input in;
    in.type = Choice(image, F::Type, 2);
    in.katigoria = Choice(image, F::Katigoria, 3);
    in.axia = Shown(image, F::Axia);
    in.proAxia = Shown(image, F::ProAxia);
    in.proForos = Shown(image, F::ProForos);
    in.eggamos = Ticked(image, F::Eggamos);
    in.tekna = image.Get(F::Tekna);
    in.nisia = Ticked(image, F::Nisia);
    in.anapiros = Ticked(image, F::Anapiros);
    in.apalFirstYes = image.Get(F::ApalFirstYes);
    return in;
}

} // namespace GonikesTax
