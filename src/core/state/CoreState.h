#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

#include "core/office/NotaryRecord.h"
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/records/PraxiRec.h"

class QWidget;

// What the application core keeps for the whole run, in one owner that tests can reset. It lies
// above the folders whose state it holds (office/, records/): they reach their part through the
// functions they declare (AAParams(), CurFyaa() …), which are defined here.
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

    // The damaged rows of the act's tables told of, by file and key (ToldDamagedActRows).
    QSet<QString> ToldDamagedRows;

    // The form docked in the main window (a work form or the act overview), or none. It goes
    // null by itself when the form is freed, so a closed form is never reached again.
    QPointer<QWidget> DockedSheet;
};

CoreState& Core();
void ResetCore();
// The open record of the family: CurFyaa, CurKapa or CurAaghs.
SheetRecord& CurSheet(SheetFamily family);
// The open record of the declaration a main-window action opens ("acFMA": CurFma, "acDorees":
// CurGonikes, "acKlir": CurKlir); null for any other action.
DeclarationRecord* DeclarationOf(const QString& action);
// True while the owner is as ResetCore leaves it (tests check that they leave nothing behind);
// a new member is compared there too.
bool CoreIsReset();
