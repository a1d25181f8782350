// The pictures the converter tests convert, shared with the viewer's tests, which must show
// each of them as its source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace converter_test {

struct MagickCase {
  const char* name;
  const char* picture;  // ImageMagick options that draw the picture
  int bits;
};

void PrintTo(const MagickCase& c, std::ostream* out);

// ImageMagick pictures of 16 and 256 colours, uncompressed.
extern const std::vector<MagickCase> kMagickPictures;

// A hand_made_bmp: its colour depth, size and the bytes of the file kept.
struct HandMadeCase {
  const char* name;
  int bits;
  std::uint32_t width, height;
  std::size_t keep;  // bytes of the file kept
};

void PrintTo(const HandMadeCase& c, std::ostream* out);

// Edge files: refused depths, sources that end early, sizes at the format's limits.
extern const std::vector<HandMadeCase> kHandMadePictures;

}  // namespace converter_test
