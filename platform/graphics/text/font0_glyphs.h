// Glyph data of font 0, generated at build time from the installed console font and unifont.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brix::gfx {

// GB2312 pairs: lead 0xA1-0xF7, trail 0xA1-0xFE.
constexpr int kGbLeadFirst = 0xA1, kGbLeadLast = 0xF7;
constexpr int kGbTrailFirst = 0xA1, kGbTrailLast = 0xFE;
constexpr int kGbLeadCount = kGbLeadLast - kGbLeadFirst + 1;
constexpr int kGbTrailCount = kGbTrailLast - kGbTrailFirst + 1;
constexpr size_t kGbGlyphBytes = size_t{kGbLeadCount} * kGbTrailCount * 32;

// The 256 codes of the PC character set, 8 rows each, most significant bit leftmost.
extern const uint8_t kFont0Glyphs8[256][8];

// 16 rows of two bytes per GB2312 code, in lead-major order; see gb2312_glyph.
extern const unsigned char kGb2312Glyphs16[kGbGlyphBytes + 1];

inline bool is_gb_lead(uint8_t b) {
  return b >= kGbLeadFirst && b <= kGbLeadLast;
}
inline bool is_gb_trail(uint8_t b) {
  return b >= kGbTrailFirst && b <= kGbTrailLast;
}

// The 32 bytes of a pair; callers have checked both bytes.
inline const unsigned char* gb2312_glyph(uint8_t lead, uint8_t trail) {
  return kGb2312Glyphs16 +
         (static_cast<size_t>(lead - kGbLeadFirst) * kGbTrailCount + (trail - kGbTrailFirst)) * 32;
}

}  // namespace brix::gfx
