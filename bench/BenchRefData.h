#pragma once

#include <QString>
#include <benchmark/benchmark.h>

// The sample reference data written into an office folder, as the build writes it.
bool WriteSampleReferenceData(const QString& office, QString* error);
// The same, with a fresh reference-data state and the folder made the current office; false
// (the benchmark skipped with the reason) when the data cannot be written.
bool UseSampleOffice(const QString& office, benchmark::State& state);

// Adds that many zones of other municipalities to the office's zones table, as many as a
// country-wide table holds.
bool AddZones(int count);
