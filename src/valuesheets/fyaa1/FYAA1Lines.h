#pragma once

#include <span>

#include "valuesheets/frame/BoxTable.h"

// The dwelling sheet's boxes, line by line over its five calculation pages.
std::span<const SheetBox> Fyaa1Lines();

// Exclusive groups of its check boxes.
namespace Fyaa1Groups {
inline constexpr int Frontage = 1, Floors = 2, Stages = 3, Construction = 4;
}
