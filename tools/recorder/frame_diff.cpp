/*
 * Reads reference frames back from PNG and compares them with drawn ones. read_indexed_png fills
 * an IndexedFrame, which frames_match then tests for exact equality and diff_frames turns into a
 * picture and two counts. Neither comparison changes its inputs, so a caller can run the yes-or-no
 * test first and build the picture just for frames that fail it.
 */
#include "tools/recorder/frame_diff.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace brix::recorder {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

bool decode(FILE* file, IndexedFrame& frame) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this setjmp, so a damaged file met in any later
  // read call ends here, frees both structs and returns false. The frame may be partly filled by
  // then.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // No libpng transformations are requested, so rows arrive as stored: 8-bit palette data is one
  // byte a pixel, which is what makes a surface row the right size for png_read_row.
  const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
                       png_get_bit_depth(png, info) == 8 &&
                       png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                       png_get_PLTE(png, info, &colours, &count) != 0;
  if (!indexed || width == 0 || height == 0 || width > 4096 || height > 4096) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // A PLTE chunk may hold fewer than 256 colours. Resetting first keeps an earlier frame's colours
  // out of the entries it leaves unset.
  frame.palette = {};
  for (int i = 0; i < count && i < 256; ++i)
    frame.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
  frame.surface.resize(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < frame.surface.height; ++y) png_read_row(png, frame.surface.row(y), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

bool read_indexed_png(const std::string& path, IndexedFrame& frame) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  return file && decode(file.get(), frame);
}

bool frames_match(const gfx::Surface& actual, const gfx::Palette256& actual_palette,
                  const IndexedFrame& reference) {
  // The sizes need their own test: 320 x 200 and 200 x 320 hold equally many pixels.
  return actual.width == reference.surface.width && actual.height == reference.surface.height &&
         actual.pixels == reference.surface.pixels && actual_palette == reference.palette;
}

FrameDiff diff_frames(const gfx::Surface& actual, const gfx::Palette256& actual_palette,
                      const IndexedFrame& reference) {
  FrameDiff diff;
  for (int i = 0; i < 256; ++i)
    diff.changed_palette_entries += actual_palette[i] != reference.palette[i];
  diff.picture.resize(actual.width, actual.height);
  const bool same_size =
      actual.width == reference.surface.width && actual.height == reference.surface.height;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    const uint8_t a = actual.pixels[i];
    // The size test comes first so that a smaller reference is never read past its end. A pixel
    // whose index changed counts even when both indices show the same colour.
    const bool changed =
        !same_size || a != reference.surface.pixels[i] || actual_palette[a] != reference.palette[a];
    uint8_t* out = diff.picture.rgb.data() + i * 3;
    if (changed) {
      out[0] = 0xFF;
      out[1] = out[2] = 0;
      ++diff.changed_pixels;
    } else {
      // A third of full brightness is at most 85, so unchanged pixels stay well below the 255 of
      // the red ones.
      out[0] = actual_palette[a].r / 3;
      out[1] = actual_palette[a].g / 3;
      out[2] = actual_palette[a].b / 3;
    }
  }
  return diff;
}

}  // namespace brix::recorder
