#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/pages/PageDef.h"

// Reads a page from its JSON file (built into the resources of the layer that owns it,
// ":/pages/…"). The file, in page units:
//
//   {"name": "FYAA1_21", "paper": "A4" | "A4 landscape" | "A3",
//    "bands": {"DetailBand1": [38, 38]},    positions inside a band add its offset
//    "band": "DetailBand1",                 the band of every item that names none ("" none)
//    "include": [{"page": "FyaaHeader.json", "offset": [dx, dy], "labels": false}],
//                                           another page's background and grids (and with
//                                           "labels", its labels), moved; a relative path
//                                           starts from the including page's folder
//    "labelFont": "parameters",             the labels print in the program parameters' font
//    "labelStyle": {…}, "captionStyle": {…}, the defaults of labels and captions
//    "background": [{"rule": [x1, y1, x2, y2]}, {"frame": [x, y, w, h]}, {"shade": [x, y, w, h]},
//                   {"caption": "101", "rect": [x, y, w, h], …style}],   each with "width",
//                   "colour" and "with" (a label of the page: the item is drawn only while
//                   that label prints a text)
//    "tables": [{"name": "lines", "origin": [x, y], "width": 1, "height": 24, …style,
//                "padding": [left, top, right, bottom],
//                "columns": [40, {"width": 462, "rule": false, …style, "padding": …}, …],
//                "rows": [{"height": 20, "shade": true | "#f0f0f0", …style, "padding": …,
//                          "cells": ["101", {"label": "ql101", "text": "", "fit": false},
//                                    {"caption": "…", "span": 2, "shade": …, …style}, null]},
//                         ["a row", "of the table's height"]],
//                "grid": {"name": "floors", "from": [column, row]}}],
//    "grids": [{"name": "floors", "columns": [x0, …], "rows": [y0, …], "drawn": true}],
//    "labels": [{"name": "ql101", "rect": [x, y, w, h], "text": "", "fit": false,
//                "autoSize": false, "visible": true, …style}],
//    "marks": [{"name": "floor", "grid": "floors", "shape": "circle" | "rectangle",
//               "radius": 15 | "size": [w, h], "width": 2}],
//    "pictures": [{"name": "map", "rect": [x, y, w, h]}]}
//
// A style: "font" (a system font name), "size" in points or "pixels", "bold", "italic",
// "underline", "colour" ("#rrggbb"), "background" (a colour filled behind the box), "align"
// ("left", "center", "right"), "wrap", "rotation" (degrees).
//
// A table's cell is a caption (a text), a label (an object naming it) or empty ("" or null);
// it takes its style from the page's caption or label style, then the table, its first
// column, its row and itself, and sits inside its cell's frame inset by the padding (4, 4, 4,
// 2 unless a layer gives one). A column that is not "rule"d has no line on its left edge; a
// table's grid covers its cells from "from" (counted from 1) to its last, for marks.
//
// Empty, with a Greek message naming the page and the fault in *error, when the page cannot
// be read: bad JSON, a box that is not four numbers, a label without a name or named twice, a
// mark on a grid the page lacks, an item drawn with a label the page lacks, an include that fails,
// a table whose rows do not cover its columns or that has no width or height.
std::optional<PageDef> ParsePage(const QByteArray& json, QString* error = nullptr);
// A page already read as a JSON object (a band of a flowing list); folder: where its includes
// start from.
std::optional<PageDef> ParsePageObject(const QJsonObject& page, const QString& folder,
                                       QString* error = nullptr);
std::optional<PageDef> LoadPage(const QString& path, QString* error = nullptr);
