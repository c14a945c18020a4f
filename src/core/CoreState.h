#pragma once

#include <QString>

#include "NotaryRecord.h"
#include "Params.h"

// What the application core keeps for the whole run, in one owner that tests can reset.
struct CoreState {
    TAAParamsRec AAParams;
    TNotaryRec NotaryRecord;
    QString TemplatesFolder;
};

CoreState& Core();
void ResetCore();
