/*
 * Registers the act overview and every value sheet, building sheet and declaration window with the
 * core. The act overview is given as a factory that builds a TfiPraxiInfo under whatever parent
 * the core passes. Each of the other windows registers itself through its own static Register.
 */
#include "FormRegistry.h"

#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k9/K9.h"
#include "core/overview/PraxiInfo.h"
#include "core/workforms/WorkForms.h"
#include "declarations/fma/FMA.h"
#include "declarations/gonikes/GONIKES.h"
#include "declarations/klir/KLIR.h"
#include "valuesheets/aaghs/AAGHS.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa3/FYAA3.h"
#include "valuesheets/fyaa4/FYAA4.h"
#include "valuesheets/fyaa5/FYAA5.h"

void RegisterForms() {
    // The lambda builds a new overview each time it is called, parented to the widget it receives.
    RegisterActOverview([](QWidget* parent) { return new TfiPraxiInfo(parent); });
    TfiFYAA1::Register();
    TfiFYAA2::Register();
    TfiFYAA3::Register();
    TfiFYAA4::Register();
    TfiFYAA5::Register();
    TfiAAGHS::Register();
    TfiK1::Register();
    TfiK2::Register();
    TfiK3::Register();
    TfiK4::Register();
    TfiK5::Register();
    TfiK6::Register();
    TfiK7::Register();
    TfiK8::Register();
    TfiK9::Register();
    TfiFMA::Register();
    TfiGonikes::Register();
    Tfiklironomies::Register();
}
