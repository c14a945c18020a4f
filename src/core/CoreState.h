#pragma once

#include <QString>

#include "NotaryRecord.h"
#include "Params.h"
#include "PraxiRec.h"

// What the application core keeps for the whole run, in one owner that tests can reset.
struct CoreState {
    TAAParamsRec AAParams;
    TNotaryRec NotaryRecord;
    QString TemplatesFolder;

    // The open act; all zero while none is.
    TPraxiRec CurPraxi;
};

CoreState& Core();
void ResetCore();
