#include "FormRegistry.h"

#include "core/overview/PraxiInfo.h"
#include "core/workforms/WorkForms.h"
#include "valuesheets/fyaa1/FYAA1.h"

void RegisterForms() {
    RegisterActOverview([](QWidget* parent) { return new TfiPraxiInfo(parent); });
    RegisterWorkForm(QStringLiteral("acFyaa1"),
                     [](QWidget* parent) { return new TfiFYAA1(parent); });
}
