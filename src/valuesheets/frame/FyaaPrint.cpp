/*
 * Gives the notice for a sheet PDF already open, and sets each page's label font from AAParams.
 */
#include "FyaaPrint.h"

#include "core/office/Params.h"
#include "core/state/CoreState.h"

using namespace Qt::StringLiterals;

QString FyaaPdfInUse() {
    return u"Υπάρχει ανοιχτό έντυπο υπολογισμού αντικειμενικής αξίας."_s;
}

void FyaaPageSetting(PageDef& page) {
    ApplyParamsLabelFont(Core().AAParams, page);
}
