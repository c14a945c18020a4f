#pragma once

#include <QString>

#include "refdata/zone/ZoneHost.h"

// The zone engine: from the block's frontage rows in ZoneWork and the ticked frontages and
// position, the zone, Τ.Ζ., Σ.Ε., Σ.Α.Ο., Σ.Ο., T.O. and Κ of the block for ZoneSheetKind
// (1 dwelling, 2 premises, 3 plot, 4 storage room, 5 parking space). Everything is read from
// and written to ZoneWork and the engine's values (ZoneEngine()); the host answers for the block
// dialog. Nothing is reported: a look-up that fails leaves its value as described per step.

// The whole computation, as the block dialog runs it on every change of its boxes.
void CalcZoneCoefficients(IZoneHost& host);

// ProsopsCount, the list of rows with a property frontage, the interior mark; clears the
// position-asked mark of each row with neither frontage.
void CollectProsops();

// The zone slot of each ticked row (asking the position where a frontage lies on a zone
// border) and the zone of the winning row.
void ChooseFrontageZones(IZoneHost& host);
// Unticks the first property frontage and the row's boxes and drops the results while the
// user moves through the list, so that no question is asked on the way.
void DropWhileMoving(IZoneHost& host, int row);
// The answer of the position question about a side; asked once per side while it stays ticked.
quint8 AskProsanatolismos(IZoneHost& host, int row, quint8 side, quint8 kind);
// 1, 2 or 3: where the largest value is; a tie goes to the earlier.
int IndexOfMax3(double a, double b, double c);

// A split SE (negative, as −15.20 for −1520) into the values of either side of the street's
// axis (1.5 and 2.0).
void SplitSE(double se, double& first, double& second);

// The SE steps of the kinds.
void CalcSEDwelling(IZoneHost& host);
void CalcSEPremises(IZoneHost& host);
void CalcSEStorageParking(IZoneHost& host);
// Parking above ground takes the block's zone, not a linear one.
void ParkingZoneRule();

// The plot-exploitation code and value TSAO of the ticked frontages.
void ChooseSAO();
// T.O. and Κ from the TO/K tables by TSAO, Τ.Ζ. and Σ.Ε.
void CalcZoneTO();
void CalcZoneK();

// The results of the last computation, as the block dialog shows them.
struct ZoneResults {
    QString Zone;
    qint32 TZ = 0;
    double SE = 0;
    QString SAO;
    double TSAO = 0;
    // A negative value is a particular rule's code that no rule resolved (SOUnresolved): it is
    // no coefficient, and its box stays empty until the user types one.
    double SO = 0;
    qint32 TO = 0; // T.O. x 1000
    double K = 0;
    double TSO = 0;
    int WinRow = 0;
    bool SOUnresolved = false;
};
ZoneResults ReadZoneResults();
