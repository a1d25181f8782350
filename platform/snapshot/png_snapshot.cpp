#include "png_snapshot.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace brix::snapshot {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

bool encode(FILE* file, const gfx::Surface& surface, const gfx::Palette256& palette,
            int compression) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  if (compression >= 0 && compression <= 9) {
    png_set_compression_level(png, compression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width),
               static_cast<png_uint_32>(surface.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  for (int y = 0; y < surface.height; ++y)
    png_write_row(png, const_cast<png_bytep>(surface.row(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::string& path, const gfx::Surface& surface, const gfx::Palette256& palette,
               int compression) {
  if (surface.width <= 0 || surface.height <= 0) return false;
  const std::string partial = path + ".part";
  bool ok = false;
  {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file) return false;
    ok = encode(file.get(), surface, palette, compression) && std::fflush(file.get()) == 0;
  }
  if (ok && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

bool write_current_frame(const std::string& path) {
  const gfx::State& s = gfx::state();
  return write_png(path, s.surface, s.palette);
}

}  // namespace brix::snapshot
