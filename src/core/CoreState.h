#pragma once

#include <QPointer>
#include <QString>

#include "NotaryRecord.h"
#include "Params.h"

class QWidget;

// What the application core keeps for the whole run, in one owner that tests can reset.
struct CoreState {
    TAAParamsRec AAParams;
    TNotaryRec NotaryRecord;
    QString TemplatesFolder;
    // The form docked in the main window (a work form or the act overview), or none. It goes
    // null by itself when the form is freed, so a closed form is never reached again.
    QPointer<QWidget> DockedSheet;
};

CoreState& Core();
void ResetCore();
