#pragma once

#include <QString>

// The municipality and program codes of a ΦΥΑΑ sheet's place, written alike into the location
// block of the open record (CurFyaa) and the head of the zone engine's working record.
void WriteLocationCodes(qint32 dimosCode, qint32 programCode);
// The streets table of a program code's data folder in the edition of the act's valuation date.
QString StreetsTableOf(qint32 programCode);
