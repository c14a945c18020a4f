#include "TurnedProxies.h"

#include "core/records/DeclarationRows.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

void FillTurnedProxies(PageFill& fill, const RecordImage& image, int (*proxyStart)(int)) {
    for (int p = 1; p <= 2; ++p) {
        int column = 1;
        for (const TextField& field : PlirexRow::Columns)
            fill.SetText(u"qlPlirex%1_%2"_s.arg(p).arg(column++),
                         image.Get(At(proxyStart(p), field)));
    }
}
