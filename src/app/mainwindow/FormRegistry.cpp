#include "FormRegistry.h"

#include "core/overview/PraxiInfo.h"
#include "core/workforms/WorkForms.h"

void RegisterForms() {
    RegisterActOverview([](QWidget* parent) { return new TfiPraxiInfo(parent); });
}
