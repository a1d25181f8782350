/*
 * Decodes an 8-bit indexed PNG into plain vectors that tests can compare. The colour type and
 * depth are checked before any pixel is read, and other kinds of PNG give no value. Palette and
 * indices are copied out before the libpng structs are destroyed, so the result does not refer to
 * them.
 */
#include "tests/brixview/indexed_png.h"

#include <png.h>

#include <cstdio>

namespace brixview_test {

std::optional<IndexedPng> read_indexed_png(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  IndexedPng picture;
  // libpng's errors jump back to here, so a damaged file gives no value instead of ending the test
  // program.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return std::nullopt;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  const bool indexed =
      png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
  if (!indexed) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return std::nullopt;
  }
  picture.width = static_cast<int>(png_get_image_width(png, info));
  picture.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  // The palette gets as many entries as the file has, which may be fewer than 256.
  for (int i = 0; i < count; ++i) {
    picture.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  }
  picture.indices.resize(static_cast<std::size_t>(picture.width) * picture.height);
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    // The row pointers lead straight into indices, so libpng decodes in place; indices must not be
    // resized before the read is done.
    rows[static_cast<std::size_t>(y)] =
        picture.indices.data() + static_cast<std::size_t>(y) * picture.width;
  }
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return picture;
}

}  // namespace brixview_test
