/*
 * Encodes in-memory pictures as PNG files through libpng. Each public writer of a picture checks
 * that its pixel buffer is long enough, then describes it as a PngPicture that only points into
 * the caller's memory. write_file opens a temporary file and has encode pass the rows to libpng
 * one by one. The requested path is touched only by the final rename, so the outcome is a complete
 * file or false.
 */
#include "platform/snapshot/png_snapshot.h"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

#include "platform/graphics/pages.h"

namespace brix::snapshot {
namespace {

// A unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// What the two writers differ in: the pixel format and where the rows are.
struct PngPicture {
  int width = 0;
  int height = 0;
  int colour_type = PNG_COLOR_TYPE_PALETTE;
  const png_color* palette = nullptr;  // 256 entries, for PNG_COLOR_TYPE_PALETTE
  const uint8_t* pixels = nullptr;     // rows top first, without padding
  size_t row_bytes = 0;
};

bool encode(FILE* file, const PngPicture& picture, const PngCompression& compression) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this setjmp, which then returns nonzero. A failure
  // in a later png_ call therefore ends here, where both structs are freed; the file stays open
  // for write_file to close.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // The default level of -1 fails this test and leaves both the level and the row filters to
  // libpng.
  if (compression.level >= 0 && compression.level <= 9) {
    png_set_compression_level(png, compression.level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  if (compression.run_length) png_set_compression_strategy(png, Z_RLE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, picture.colour_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (picture.palette != nullptr) png_set_PLTE(png, info, picture.palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, picture.pixels + static_cast<size_t>(y) * picture.row_bytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Encodes into path.part and renames it over path only when everything was written.
bool write_file(const std::string& path, const PngPicture& picture,
                const PngCompression& compression) {
  // Must come before the casts in encode, where a width of -1 would turn into 4294967295.
  if (picture.width <= 0 || picture.height <= 0) return false;
  const std::string partial = path + ".part";
  bool ok = false;
  {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file) return false;
    // The flush brings out write errors of data still in stdio's buffer, such as a full disk,
    // while they can still prevent the rename. FileCloser drops the result of fclose.
    ok = encode(file.get(), picture, compression) && std::fflush(file.get()) == 0;
  }
  if (ok && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

}  // namespace

bool write_png(const std::string& path, const gfx::Surface& surface, const gfx::Palette256& palette,
               const PngCompression& compression) {
  // encode reads rows by pointer without a bounds check, so a short buffer is refused here: 320 x
  // 200 needs 64000 bytes.
  if (surface.pixels.size() < static_cast<size_t>(surface.width) * surface.height) return false;
  png_color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  return write_file(path,
                    {surface.width, surface.height, PNG_COLOR_TYPE_PALETTE, colours,
                     surface.pixels.data(), static_cast<size_t>(surface.width)},
                    compression);
}

bool write_rgb_png(const std::string& path, const RgbImage& image,
                   const PngCompression& compression) {
  if (image.rgb.size() < static_cast<size_t>(image.width) * image.height * 3) return false;
  return write_file(path,
                    {image.width, image.height, PNG_COLOR_TYPE_RGB, nullptr, image.rgb.data(),
                     static_cast<size_t>(image.width) * 3},
                    compression);
}

bool write_current_frame(const std::string& path) {
  const gfx::State& s = gfx::state();
  return write_png(path, gfx::visible_frame(), s.palette);
}

}  // namespace brix::snapshot
