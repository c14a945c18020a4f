#pragma once

#include <QString>

// What the ΦΥΑΑ sheets' printouts share besides their pages.

struct PageDef;

// Told when a sheet's PDF is open elsewhere and cannot be replaced.
QString FyaaPdfInUse();
// Every ΦΥΑΑ page printed takes its labels' font name and colour from the program's
// parameters (AAParams).
void FyaaPageSetting(PageDef& page);
