/*
 * Folds a frame into one running 64-bit value, byte by byte, so the order of the add calls is part
 * of the result and changing it changes every hash.
 */
#include "tools/recorder/frame_hash.h"

#include <cstdio>

namespace brix::recorder {
namespace {

constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kPrime = 0x100000001b3ull;

struct Fnv1a {
  uint64_t value = kOffsetBasis;
  void add(uint8_t byte) { value = (value ^ byte) * kPrime; }
  // Shifting fixes the byte order on any machine: 320 goes in as 40 01 00 00 in hex.
  void add_u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) add(static_cast<uint8_t>(v >> (8 * i)));
  }
};

}  // namespace

uint64_t frame_hash(const gfx::Surface& surface, const gfx::Palette256& palette) {
  Fnv1a h;
  h.add_u32(static_cast<uint32_t>(surface.width));
  h.add_u32(static_cast<uint32_t>(surface.height));
  for (const gfx::Rgb& c : palette) {
    h.add(c.r);
    h.add(c.g);
    h.add(c.b);
  }
  for (uint8_t p : surface.pixels) h.add(p);
  return h.value;
}

std::string hash_text(uint64_t hash) {
  // Sixteen digits and the closing null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace brix::recorder
