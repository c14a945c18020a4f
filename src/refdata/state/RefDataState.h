#pragma once

#include <QSet>
#include <QString>
#include <memory>

#include "refdata/maps/MapOTCalc.h"
#include "refdata/sao/CalcSAODState.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/store/TOKFile.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

// What the reference-data layer keeps for the whole run, in one owner that tests can reset. It
// lies above the folders whose state it holds (zonework/, store/, maps/, sao/, zone/): they reach
// their part through the function each declares (ZoneWork(), RunTOKFile(), MapOT(), SAOState(),
// ZoneEngine() …), defined here. The zone engine's values are a base, so that they keep their
// names (RefData().ZoneSheetKind).
struct RefDataState : ZoneEngineValues {
    TZoneWorkRec ZoneWork;
    // The reference rows refused as out of bounds and reported, by file and key (RefRowCheck.h).
    QSet<QString> RefusedRows;

    // The blocks of the last map click.
    MapOTState MapOT;

    // The TO/K coefficient file, open from start-up to the end of the run.
    TOKFile TOK;

    // The particular Σ.Α.Ο. rules' case.
    SAODialogState SAO;

    // The conversions of the data set; identity for the shipped one.
    std::shared_ptr<const IOdosNameCodec> OdosCodec = std::make_shared<IdentityOdosCodec>();
    std::shared_ptr<const ISqrCodec> SqrCodec = std::make_shared<IdentitySqrCodec>();
};

RefDataState& RefData();
void ResetRefData();
// True while the owner is as ResetRefData leaves it (tests check that they leave nothing
// behind); a new member is compared there too.
bool RefDataIsReset();
