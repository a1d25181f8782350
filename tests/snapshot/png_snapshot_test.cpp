#include "png_snapshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  std::vector<png_color> palette;
};

Decoded decode(FILE* f) {
  Decoded d;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return Decoded{};
  }
  png_init_io(png, f);
  png_read_info(png, info);
  d.width = static_cast<int>(png_get_image_width(png, info));
  d.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  d.palette.assign(colours, colours + count);
  d.pixels.resize(static_cast<size_t>(d.width) * d.height);
  for (int y = 0; y < d.height; ++y) png_read_row(png, d.pixels.data() + y * d.width, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return d;
}

Decoded read_indexed(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Decoded{};
  Decoded d = decode(f);
  std::fclose(f);
  return d;
}

TEST(PngSnapshot, KeepsIndicesAndPaletteExactly) {
  brix::gfx::Surface surface;
  surface.resize(7, 3);
  for (size_t i = 0; i < surface.pixels.size(); ++i)
    surface.pixels[i] = static_cast<uint8_t>(i * 37);
  brix::gfx::Palette256 palette{};
  for (int i = 0; i < 256; ++i)
    palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                  static_cast<uint8_t>(i / 2)};

  const auto path = (std::filesystem::temp_directory_path() / "brix_snapshot_test.png").string();
  ASSERT_TRUE(brix::snapshot::write_png(path, surface, palette));
  const Decoded d = read_indexed(path);
  std::filesystem::remove(path);

  ASSERT_EQ(d.width, 7);
  ASSERT_EQ(d.height, 3);
  EXPECT_EQ(d.pixels, surface.pixels);
  ASSERT_EQ(d.palette.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(d.palette[i].red, palette[i].r);
    EXPECT_EQ(d.palette[i].green, palette[i].g);
    EXPECT_EQ(d.palette[i].blue, palette[i].b);
  }
}

TEST(PngSnapshot, FailsCleanlyWhereItCannotWrite) {
  brix::gfx::Surface surface;
  surface.resize(2, 2);
  EXPECT_FALSE(brix::snapshot::write_png("/nonexistent-dir/x.png", surface, {}));
  brix::gfx::Surface empty;
  EXPECT_FALSE(brix::snapshot::write_png("/tmp/brix_empty.png", empty, {}));
}

}  // namespace
