#pragma once

#include "platform/pages/PageDrawing.h"

// An A3 landscape sheet of two A4 portrait pages laid out side by side, the left half first:
// what a family printed on A3 sends. A missing half (null) leaves its side blank. The sheet's
// name joins the halves' names with "+".
DrawnPage JoinHalves(const DrawnPage* left, const DrawnPage* right);
