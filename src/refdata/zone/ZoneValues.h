#pragma once

#include <QString>

#include "refdata/zone/ZoneLookUps.h"

// The zone engine's values of the run, besides ZoneWork. The layer's owner object
// (refdata/state/RefDataState) keeps them; the engine, which lies below it, reaches them here.
struct ZoneEngineValues {
    // Set by a value sheet before a block look-up: its kind (1 to 5) and valuation date.
    qint32 ZoneSheetKind = 0;
    QString ZoneCalcDate;
    // The engine's working values.
    qint32 ProsopsCount = 0;
    quint8 ProsanatAnswer = 0;
    quint8 EidikoSOFlag1 = 0;
    quint8 EidikoSOFlag2 = 0;

    // The answers of the block, zone and SAO look-ups, kept for the run.
    ZoneLookUps ZoneAnswers;
};

ZoneEngineValues& ZoneEngine();
