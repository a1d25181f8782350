// The stroked font files 1-4 as the build wrote them, compiled in for the font objects a
// program links in and hands to registerbgifont. Generated (tools/linked_fonts).
#pragma once

#include <cstdint>
#include <span>

namespace brix::gfx {

// The bytes of font 1-4's file; empty for any other number.
std::span<const uint8_t> linked_font_file(int font);

}  // namespace brix::gfx
