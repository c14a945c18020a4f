#pragma once

#include <QString>

struct SheetRecord;

// The act's recalculation of a saved land sheet from its record, as its window computes it
// after loading: the valuation date stored, the sheet's calculation between the record's boxes
// (AaghsSheet::Run), its value and each person's part of it. Gives why the sheet has no value
// (its text too long for the box), empty when it has one.
QString RecalcAaghsRecord(SheetRecord& record, const QString& date);
