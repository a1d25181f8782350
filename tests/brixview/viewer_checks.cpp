/*
 * Works out from the source files what brixview should give back. For a picture it runs bmpconv
 * and brixview in a scratch folder, reads the PNG and compares size, palette and pixels with its
 * own reading of the BMP. For a text it builds the expected UTF-8 with iconv, either from a whole
 * valid GB2312 text or piece by piece with the PC code page as the fallback.
 */
#include "tests/brixview/viewer_checks.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>

#include "tests/brixview/indexed_png.h"
#include "tests/converters/converter_process.h"

namespace brixview_test {
namespace {

using converter_test::field;

// A plain BMP's pixel, as bmpconv reads it, (x, y from the top), and whether the picture file keeps
// it: the file holds the first width x height bytes (half at 16 colours) of the bottom-up pixel
// array.
struct SourcePicture {
  explicit SourcePicture(const Bytes& bmp) : bmp_(bmp) {
    const std::uint32_t header_size = field(bmp, 14, 4);
    // The 12-byte core header holds 16-bit sizes, the bit count at 24 and 3-byte colours.
    const bool core = header_size == 12;
    bits = bmp[core ? 24 : 28];
    width = static_cast<int>(core ? field(bmp, 18, 2) : field(bmp, 18, 4));
    const auto height_field = core ? static_cast<std::int32_t>(field(bmp, 20, 2))
                                   : static_cast<std::int32_t>(field(bmp, 22, 4));
    colour_table_ = 14 + std::size_t{header_size};
    colour_entry_ = core ? 3 : 4;
    top_down_ = height_field < 0;
    height = top_down_ ? -height_field : height_field;
    // Rounds a row up to whole 32-bit units: 5 pixels at 8 bits give (40 + 31) / 32 * 4 = 8 bytes.
    stride_ = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    // Padding is not counted here, although it takes up room in the array. A 5 x 4 picture of 256
    // colours keeps 20 of its 32 bytes: the two bottom rows and 4 pixels of the third.
    kept_ = bits == 8 ? pixels : pixels / 2;
  }
  int index(int x, int y) const {
    const std::size_t row = top_down_ ? y : height - 1 - y;
    const std::uint8_t byte = byte_or_missing(field(bmp_, 10, 4) + row * stride_ + x * bits / 8);
    // At 4 bits the left pixel of each pair is in the high half of the byte.
    return bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 15);
  }
  // Rows count from the bottom even for a top-down source, because the limit applies to the
  // bottom-up order of the picture file and not to that of the BMP.
  bool kept(int x, int y) const {
    return static_cast<std::size_t>(height - 1 - y) * stride_ +
               static_cast<std::size_t>(x) * bits / 8 <
           kept_;
  }
  std::array<std::uint8_t, 3> colour(int i) const {
    const std::size_t at = colour_table_ + colour_entry_ * static_cast<std::size_t>(i);
    // BMP stores a colour as blue, green, red, hence the reversed offsets.
    return {byte_or_missing(at + 2), byte_or_missing(at + 1), byte_or_missing(at)};
  }
  int bits, width, height;

 private:
  // As bmpconv reads them: bytes past the end of the source are 0xFF.
  std::uint8_t byte_or_missing(std::uint64_t at) const {
    return at < bmp_.size() ? bmp_[at] : 0xFF;
  }
  // Only a reference, so the BMP's bytes must outlive this object.
  const Bytes& bmp_;
  bool top_down_ = false;
  std::size_t stride_ = 0, kept_ = 0;
  std::size_t colour_table_ = 54, colour_entry_ = 4;
};

// iconv of bytes from encoding to UTF-8; nothing when it cannot convert them.
std::optional<std::string> iconv_utf8(const char* encoding, const Bytes& bytes) {
  iconv_t converter = iconv_open("UTF-8", encoding);
  // A UTF-8 character takes at most 4 bytes and comes from at least one input byte, so the output
  // always fits.
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in_at = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data()));
  char* out_at = out.data();
  std::size_t in_left = bytes.size();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

// The ASSERT macros return only from this function; a caller carries on after a failure.
void expect_png_gives_the_picture(const Bytes& bmp, const Bytes& plain) {
  converter_test::ScratchFolder folder;
  converter_test::write_bytes(folder / "in.bmp", bmp);
  ASSERT_EQ(
      converter_test::run_program(BMPCONV_PATH, {"in.bmp", "out.pic"}, folder.path()).exit_status,
      0);
  const auto result =
      converter_test::run_program(BRIXVIEW_PATH, {"--png", "out.png", "out.pic"}, folder.path());
  ASSERT_EQ(result.exit_status, 0) << result.errors;
  const auto png = read_indexed_png((folder / "out.png").string());
  ASSERT_TRUE(png.has_value());
  const SourcePicture source(plain);
  // Sizes are compared by their low 16 bits, so a source 65537 wide is expected to come back 1
  // wide.
  ASSERT_EQ(png->width, source.width & 0xFFFF);
  ASSERT_EQ(png->height, source.height & 0xFFFF);
  for (int i = 0; i < (1 << source.bits); ++i) {
    ASSERT_EQ(png->palette.at(static_cast<std::size_t>(i)), source.colour(i)) << "colour " << i;
  }
  int wrong = 0;
  for (int y = 0; y < png->height; ++y) {
    for (int x = 0; x < png->width; ++x) {
      // Pixels that the picture file has no room for are expected as index 0.
      const int expected = source.kept(x, y) ? source.index(x, y) : 0;
      wrong += png->indices[static_cast<std::size_t>(y) * png->width + x] != expected;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels differ from the source";
}

std::string gb2312_to_utf8(const Bytes& text) {
  const auto utf8 = iconv_utf8("GB2312", text);
  EXPECT_TRUE(utf8.has_value()) << "not a GB2312 text";
  return utf8.value_or("");
}

std::string text_as_brixview_writes_it(const Bytes& text) {
  std::string utf8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t b = text[i];
    const bool pair =
        b >= 0xA1 && b <= 0xF7 && i + 1 < text.size() && text[i + 1] >= 0xA1 && text[i + 1] <= 0xFE;
    if (pair) {
      // Two bytes in the GB2312 range that stand for no character become one U+FFFD, and both are
      // used up.
      utf8 += iconv_utf8("GB2312", {b, text[i + 1]}).value_or("\xEF\xBF\xBD");
      ++i;
    } else if (b < 0x80) {
      utf8 += static_cast<char>(b);
    } else {
      utf8 += iconv_utf8("CP437", {b}).value();
    }
  }
  return utf8;
}

}  // namespace brixview_test
