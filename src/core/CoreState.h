#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "EntypaRecords.h"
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

    // The open record of each kind of work form.
    FyaaRecord CurFyaa;
    KapaRecord CurKapa;
    AaghsRecord CurAaghs;
    FmaRecord CurFma;
    GonikesRecord CurGonikes;
    KlirRecord CurKlir;
    // Set by the zone engine's layer: takes the location of each ΦΥΑΑ sheet loaded.
    std::function<void(const QByteArray&)> FyaaLocationSink;
};

CoreState& Core();
void ResetCore();
