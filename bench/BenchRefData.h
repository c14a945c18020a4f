#pragma once

#include <QString>

// The sample reference data written into an office folder, as the build writes it.
bool WriteSampleReferenceData(const QString& office, QString* error);

// Adds that many zones of other municipalities to the office's zones table, as many as a
// country-wide table holds.
bool AddZones(int count);
