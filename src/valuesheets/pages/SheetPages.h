#pragma once

#include <QString>

// The official pages of the value sheets, one JSON file each (PageJson.h), built into the
// resources: "FYAA1_1" (page 1, which serves ΦΥΑΑ 1–5), "FYAA1_21", "FYAA1_22", and
// "FyaaHeader", the header every ΦΥΑΑ page includes.
// The path to load a page from.
QString SheetPagePath(const QString& name);
