/*
 * Encodes an RGB picture with libpng into a ".part" file beside the target and renames it once
 * complete, so a failed write does not leave a half-written picture under the final name.
 */
#include "rgb_png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace brix::recorder {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

bool encode(FILE* file, const RgbImage& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back to this setjmp, so a failure in a later call ends here
  // with both structs freed. The caller still owns the file.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_rgb_png(const std::string& path, const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  const std::string partial = path + ".part";
  bool ok = false;
  {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file) return false;
    // fflush brings out write errors here, since FileCloser ignores the result of fclose. The
    // scope then closes the file before the rename.
    ok = encode(file.get(), image) && std::fflush(file.get()) == 0;
  }
  if (ok && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

}  // namespace brix::recorder
