/*
 * Fills both proxies' rows of the qlPlirex labels from every PlirexRow column, numbering columns
 * from 1.
 */
#include "TurnedProxies.h"

#include "core/records/DeclarationRows.h"
#include "declarations/pages/DeclarationFill.h"

using namespace Qt::StringLiterals;

void FillTurnedProxies(PageFill& fill, const RecordImage& image, int (*proxyStart)(int)) {
    FillRows(fill, image, u"qlPlirex"_s, 2, proxyStart, 1, PlirexRow::Columns);
}
