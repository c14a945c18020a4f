#pragma once

#include <QString>

// The official pages of the value sheets, one JSON file each (PageJson.h), built into the
// resources: "FYAA1_1" (page 1, which serves ΦΥΑΑ 1–5), "FYAA1_21", "FYAA1_22", ΦΥΑΑ 2's
// "FYAA2_21" to "FYAA2_23", ΦΥΑΑ 3's "FYAA3_21" to "FYAA3_23", and
// "FyaaHeader", the header every ΦΥΑΑ page includes.
// The path to load a page from.
QString SheetPagePath(const QString& name);
