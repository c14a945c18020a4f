/*
 * RegisterForms gives the act-overview registry a factory that builds a TfiPraxiInfo under the
 * given parent.
 */
#include "FormRegistry.h"

#include "PraxiInfo.h"
#include "WorkForms.h"

void RegisterForms() {
    RegisterActOverview([](QWidget* parent) { return new TfiPraxiInfo(parent); });
}
