// Symbols drawn at the size of a 16x16 cell, where unifont has only narrow forms: arrows whose
// shafts meet the box-drawing lines of their neighbours, the ellipsis, and the geometric
// shapes (circles, squares, diamonds, triangles, stars).
#pragma once

#include <optional>

#include "tools/fonts/gb2312_cells.h"

namespace brix::tools {

// The cell drawn for cp, or nullopt when it is not one of these symbols.
std::optional<GbCell> full_width_symbol(char32_t cp);

}  // namespace brix::tools
