// The pictures the converter tests convert, shared with the viewer's tests, which must show
// each of them as its source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace converter_test {

struct MagickCase {
  const char* name;
  const char* picture;  // ImageMagick options that draw the picture
  int bits;
  // The file's information header: 40 bytes (ImageMagick's BMP3 form), 124 (its default form)
  // or 12 (the core header of its BMP2 form).
  std::uint32_t info_header_size = 40;
};

void PrintTo(const MagickCase& c, std::ostream* out);

// The command that writes the case's picture to path in the case's form, with ImageMagick's
// further options (a compression).
std::string magick_command(const MagickCase& c, const std::string& options,
                           const std::string& path);

// ImageMagick pictures of 16 and 256 colours, uncompressed, in each form of the file.
extern const std::vector<MagickCase> kMagickPictures;

// A hand_made_bmp: its colour depth, size and the bytes of the file kept.
struct HandMadeCase {
  const char* name;
  int bits;
  std::uint32_t width, height;
  std::size_t keep;                     // bytes of the file kept
  std::uint32_t info_header_size = 40;  // grown with with_info_header_size when larger
};

void PrintTo(const HandMadeCase& c, std::ostream* out);

// The case's file.
std::vector<std::uint8_t> bmp_of(const HandMadeCase& c);

// Edge files: refused depths, sources that end early, sizes at the format's limits, larger
// information headers.
extern const std::vector<HandMadeCase> kHandMadePictures;

}  // namespace converter_test
