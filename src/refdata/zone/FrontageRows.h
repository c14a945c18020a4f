#pragma once

#include <QString>

// The six frontage rows of the block in ZoneWork: one per side with a street, in display order
// (the searched street's side first, then the next sides, wrapping from 6 to 1), each with the
// block's zone, the frontage's zones, the side's SE and, for sheets of kind 1 to 3, its SAO.
void BuildFrontageRows();

// A frontage zone's name with the zones table's markers resolved: two em dashes stand for the
// block's zone, "&" and "#" name a frontage on two zones ("$" between the names).
QString ResolveZoneMarkers(const QString& name, const QString& blockZone);

// The side whose row comes first: the first side on the searched street, else side 1.
int StartSide(qint16 searchedStreet, const qint16 (&sideStreets)[6]);
