#pragma once

#include "core/records/EntypaRecords.h"
#include "declarations/fma/FMATax.h"

// What the transfer tax computes from a declaration, read from its record as its window wrote
// it: the parties' surnames, share texts and ages, the values and the exemptions asked.
FmaTax::Input FmaTaxInputOf(const FmaRecord& record);
