#pragma once

#include <QString>

// What the ΦΥΑΑ sheets' printouts share besides their pages.

// Told when a sheet's PDF is open elsewhere and cannot be replaced.
QString FyaaPdfInUse();
