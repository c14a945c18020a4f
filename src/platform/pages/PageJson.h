#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/pages/PageDef.h"

// Reads a page from its JSON file (built into the resources of the layer that owns it,
// ":/pages/…"). The file, in page units:
//
//   {"name": "FYAA1_21", "paper": "A4" | "A4 landscape" | "A3",
//    "bands": {"DetailBand1": [38, 38]},    positions inside a band add its offset
//    "band": "DetailBand1",                 the band of every item that names none ("" none)
//    "include": [{"page": ":/pages/K8_2.json", "offset": [dx, dy]}],
//                                           another page's background and grids, moved
//    "labelStyle": {…}, "captionStyle": {…}, the defaults of labels and captions
//    "background": [{"rule": [x1, y1, x2, y2]}, {"frame": [x, y, w, h]}, {"shade": [x, y, w, h]},
//                   {"caption": "101", "rect": [x, y, w, h], …style}],   each with "width",
//                   "colour"
//    "grids": [{"name": "floors", "columns": [x0, …], "rows": [y0, …], "drawn": true}],
//    "labels": [{"name": "ql101", "rect": [x, y, w, h], "text": "", "fit": false,
//                "autoSize": false, "visible": true, …style}],
//    "marks": [{"name": "floor", "grid": "floors", "shape": "circle" | "rectangle",
//               "radius": 15 | "size": [w, h], "width": 2}],
//    "pictures": [{"name": "map", "rect": [x, y, w, h]}]}
//
// A style: "font" (a system font name), "size" in points or "pixels", "bold", "italic",
// "colour" ("#rrggbb"), "align" ("left", "center", "right"), "wrap", "rotation" (degrees).
//
// Empty, with a Greek message naming the page and the fault in *error, when the page cannot
// be read: bad JSON, a box that is not four numbers, a label without a name or named twice, a
// mark on a grid the page lacks, an include that fails.
std::optional<PageDef> ParsePage(const QByteArray& json, QString* error = nullptr);
std::optional<PageDef> LoadPage(const QString& path, QString* error = nullptr);
