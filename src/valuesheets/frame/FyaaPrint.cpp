#include "FyaaPrint.h"

#include "core/common/CoreState.h"
#include "core/office/Params.h"

using namespace Qt::StringLiterals;

QString FyaaPdfInUse() {
    return u"Υπάρχει ανοιχτό έντυπο υπολογισμού αντικειμενικής αξίας."_s;
}

void FyaaPageSetting(PageDef& page) {
    ApplyParamsLabelFont(Core().AAParams, page);
}
