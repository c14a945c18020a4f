#pragma once

#include "refdata/sao/CalcSAODState.h"

// Loads the numbers of the case the state names (kind, municipality, rule): its area limits,
// band factors and single values. Every value of the case is cleared first, so nothing of an
// earlier case is left for a rule to read; a case without numbers of its own ends cleared.
void SetEidikoSAOParams(SAODialogState& state);
