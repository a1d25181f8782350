/*
 * Writes indexed and RGB pictures with the snapshot writer, reads them back through libpng and
 * compares size, colour type, pixels and palette. The round trips repeat for several compression
 * settings, since these may change the file but not the picture. A last test covers writes that
 * must be refused without touching a file already there.
 */
#include "platform/snapshot/png_snapshot.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

struct Decoded {
  int width = 0, height = 0;
  // No PNG colour type is -1, so a picture that could not be read fails the colour type checks.
  int colour_type = -1;
  std::vector<uint8_t> pixels;  // one byte a pixel when indexed, three when RGB
  std::vector<png_color> palette;
};

Decoded decode(FILE* f) {
  Decoded d;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, where setjmp then returns non-zero. A new
  // Decoded is returned instead of d, which may be half filled by then.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return Decoded{};
  }
  png_init_io(png, f);
  png_read_info(png, info);
  d.width = static_cast<int>(png_get_image_width(png, info));
  d.height = static_cast<int>(png_get_image_height(png, info));
  d.colour_type = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // The colours belong to info, so they are copied before it is destroyed. A file with no PLTE
  // chunk leaves the palette empty, as the RGB test expects.
  if (png_get_PLTE(png, info, &colours, &count) != 0) d.palette.assign(colours, colours + count);
  // No conversion is requested, so rows keep the file's own layout: with 8-bit samples, 40 bytes
  // for 40 indexed pixels and 15 for 5 RGB pixels.
  const size_t row_bytes = png_get_rowbytes(png, info);
  d.pixels.resize(row_bytes * d.height);
  for (int y = 0; y < d.height; ++y) png_read_row(png, d.pixels.data() + y * row_bytes, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return d;
}

Decoded read_png(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Decoded{};
  Decoded d = decode(f);
  std::fclose(f);
  return d;
}

TEST(PngSnapshot, KeepsIndicesAndPaletteExactlyAtEveryCompression) {
  brix::gfx::Surface surface;
  // The 120 pixels get i * 37 cut to a byte in the first row (i = 7 gives 259, stored as 3) and i
  // / 9 below it, so pixels 45 to 53 share index 5.
  surface.resize(40, 3);
  // Distinct neighbours in the first row, runs of one index in the others.
  for (size_t i = 0; i < surface.pixels.size(); ++i)
    surface.pixels[i] = static_cast<uint8_t>(i < 40 ? i * 37 : i / 9);
  // Each entry has its own red and green, so a shifted or swapped entry shows: entry 200 is (200,
  // 55, 100).
  brix::gfx::Palette256 palette{};
  for (int i = 0; i < 256; ++i)
    palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                  static_cast<uint8_t>(i / 2)};

  const brix::test::TempFolder temp("brix-snapshot");
  const auto path = (temp / "indexed.png").string();
  for (const brix::snapshot::PngCompression compression :
       {brix::snapshot::PngCompression{}, {9, false}, {1, true}, {9, true}}) {
    const std::string label =
        std::to_string(compression.level) + (compression.run_length ? " runs" : "");
    ASSERT_TRUE(brix::snapshot::write_png(path, surface, palette, compression)) << label;
    const Decoded d = read_png(path);
    ASSERT_EQ(d.width, 40);
    ASSERT_EQ(d.height, 3);
    EXPECT_EQ(d.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(d.pixels, surface.pixels) << label;
    // Checked with ASSERT because the loop below would read past a shorter palette.
    ASSERT_EQ(d.palette.size(), 256u);
    for (int i = 0; i < 256; ++i) {
      EXPECT_EQ(d.palette[i].red, palette[i].r);
      EXPECT_EQ(d.palette[i].green, palette[i].g);
      EXPECT_EQ(d.palette[i].blue, palette[i].b);
    }
  }
}

TEST(PngSnapshot, RgbPicturesKeepEveryByteAtEveryCompression) {
  brix::snapshot::RgbImage image;
  image.resize(5, 4);
  // 53 is odd, so the 60 bytes of a 5 x 4 picture all differ and a swapped channel or row would
  // show; byte 5 is 272, stored as 16.
  for (size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = static_cast<uint8_t>(i * 53 + 7);
  const brix::test::TempFolder temp("brix-snapshot");
  const auto path = (temp / "rgb.png").string();
  for (const brix::snapshot::PngCompression compression :
       {brix::snapshot::PngCompression{}, {0, false}, {1, false}, {9, false}, {1, true}}) {
    const std::string label =
        std::to_string(compression.level) + (compression.run_length ? " runs" : "");
    ASSERT_TRUE(brix::snapshot::write_rgb_png(path, image, compression)) << label;
    const Decoded d = read_png(path);
    EXPECT_EQ(d.colour_type, PNG_COLOR_TYPE_RGB) << label;
    EXPECT_EQ(d.width, 5);
    EXPECT_EQ(d.height, 4);
    EXPECT_EQ(d.pixels, image.rgb) << label;
    EXPECT_TRUE(d.palette.empty());
  }
}

TEST(PngSnapshot, FailsCleanlyAndLeavesAnExistingFileAlone) {
  brix::gfx::Surface surface;
  surface.resize(2, 2);
  brix::snapshot::RgbImage image;
  image.resize(2, 2);
  EXPECT_FALSE(brix::snapshot::write_png("/nonexistent-dir/x.png", surface, {}));
  EXPECT_FALSE(brix::snapshot::write_rgb_png("/nonexistent-dir/x.png", image));

  const brix::test::TempFolder temp("brix-snapshot");
  const auto path = (temp / "kept.png").string();
  ASSERT_TRUE(brix::snapshot::write_png(path, surface, {}));
  // Taken after the good write and compared after the refused ones, to show that the existing file
  // kept its length.
  const auto size = std::filesystem::file_size(path);
  brix::gfx::Surface empty;
  brix::snapshot::RgbImage short_of_pixels;
  // The sizes are set without resize, so the picture claims 3 x 3 pixels, 27 bytes of RGB, that
  // were never supplied.
  short_of_pixels.width = 3;
  short_of_pixels.height = 3;
  EXPECT_FALSE(brix::snapshot::write_png(path, empty, {}));
  EXPECT_FALSE(brix::snapshot::write_rgb_png(path, brix::snapshot::RgbImage{}));
  EXPECT_FALSE(brix::snapshot::write_rgb_png(path, short_of_pixels)) << "no read past the end";
  EXPECT_EQ(std::filesystem::file_size(path), size);
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

}  // namespace
