#pragma once

#include <QtGlobal>

// The municipality and program codes of a ΦΥΑΑ sheet's place, written alike into the location
// block of the open record (CurFyaa) and the head of the zone engine's working record.
void WriteLocationCodes(qint32 dimosCode, qint32 programCode);
