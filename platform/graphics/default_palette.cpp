/*
 * Builds the 256 colours by filling consecutive index ranges: a fixed table, a computed grey ramp,
 * hue wheels, then more greys and white. Each wheel colour is worked out in floating point from
 * hue, value and saturation, and rounded to bytes last. The ranges must meet exactly, since the
 * wheels advance a running index while the greys after them start at a fixed one.
 */
#include "platform/graphics/default_palette.h"

#include <cmath>

namespace brix::gfx {
namespace {

constexpr Rgb kClassic16[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

uint8_t to_byte(double v) {
  return static_cast<uint8_t>(std::lround(v * 255.0));
}

// Hue in 0..24 steps around the wheel, full saturation at value 1.
Rgb wheel(int step, double value, double saturation) {
  // Step 6 at full value and saturation gives h = 1.5: sector 1, f = 0.5, down = 0.5, hence (128,
  // 255, 0).
  const double h = step / 4.0;  // six sectors of four steps
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  const double lo = value * (1.0 - saturation);
  const double up = lo + (value - lo) * f;
  const double down = value - (value - lo) * f;
  switch (sector % 6) {
    case 0:
      return {to_byte(value), to_byte(up), to_byte(lo)};
    case 1:
      return {to_byte(down), to_byte(value), to_byte(lo)};
    case 2:
      return {to_byte(lo), to_byte(value), to_byte(up)};
    case 3:
      return {to_byte(lo), to_byte(down), to_byte(value)};
    case 4:
      return {to_byte(up), to_byte(lo), to_byte(value)};
    default:
      return {to_byte(value), to_byte(lo), to_byte(down)};
  }
}

}  // namespace

Palette256 make_default_palette() {
  Palette256 p{};
  for (int i = 0; i < 16; ++i) p[i] = kClassic16[i];
  for (int i = 0; i < 16; ++i) {
    const auto g = static_cast<uint8_t>(i * 255 / 15);
    p[16 + i] = {g, g, g};
  }
  const double values[3] = {1.0, 0.55, 0.3};
  const double saturations[3] = {1.0, 0.55, 0.3};
  int index = 32;
  // Three values by three saturations by 24 steps make 216 entries, so index ends at 248, where
  // the next greys begin.
  for (double v : values)
    for (double s : saturations)
      for (int step = 0; step < 24; ++step) p[index++] = wheel(step, v, s);
  for (int i = 0; i < 7; ++i) {
    const auto g = static_cast<uint8_t>(40 + i * 30);
    p[248 + i] = {g, g, g};
  }
  p[255] = {0xFF, 0xFF, 0xFF};
  return p;
}

}  // namespace brix::gfx
