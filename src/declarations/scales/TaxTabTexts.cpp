/*
 * Turns a reopened declaration's stored texts back into tab state. Radio items outside [0, items)
 * fall back to 0. An amount is redisplayed within the field's capacity, so an unusual stored text
 * is shown as kept.
 */
#include "TaxTabTexts.h"

#include "declarations/scales/DeclAmountRules.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace TaxTabTexts {

int Choice(const RecordImage& image, TextField field, int items) {
    bool ok = false;
    const int item = image.Get(field).toInt(&ok);
    return ok && item >= 0 && item < items ? item : 0;
}

bool Ticked(const RecordImage& image, TextField flag) {
    return image.Get(flag) == u"1"_s;
}

QString ShownAmount(const RecordImage& image, TextField field) {
    return DeclAmountRules::ShownStored(image.Get(field), field.capacity);
}

} // namespace TaxTabTexts
