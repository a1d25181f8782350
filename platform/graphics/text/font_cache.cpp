#include "platform/graphics/text/font_cache.h"

#include <array>
#include <new>
#include <optional>
#include <vector>

#include "platform/graphics/library_data_dir.h"
#include "platform/graphics/regular_file.h"
#include "platform/graphics/state.h"
#include "platform/graphics/text/chr_format.h"

namespace brix::gfx {
namespace {

constexpr const char* kFontFiles[] = {nullptr,    "TRIP.CHR", "LITT.CHR", "SANS.CHR",
                                      "GOTH.CHR", "SCRI.CHR", "SIMP.CHR", "TSCR.CHR",
                                      "LCOM.CHR", "EURO.CHR", "BOLD.CHR"};
constexpr int kFontCount = sizeof kFontFiles / sizeof kFontFiles[0];
static_assert(kFontCount == kFontNumbers, "a file name for every stroked font number");

bool is_user_font(int font) {
  return font >= kFirstUserFont &&
         font - kFirstUserFont < static_cast<int>(context().user_fonts.size());
}

// The whole file, or nullopt when it cannot be opened. Reading stops past the largest
// size a font can have, so an oversized file costs no more than that.
std::optional<std::vector<uint8_t>> read_file(const std::string& path) {
  std::vector<uint8_t> data;
  if (read_regular_file(path, kMaxChrFileSize, data) == FileRead::kCannotOpen) return std::nullopt;
  return data;
}

// The file's bytes: a user font by the name the program gave, then in the driver path; a
// registered font from its linked-in copy; the others from the driver path, then by name, and
// for a built-in driver (which needs no files, so a program that uses one brings none) at last
// from the folder of the library's own data files. A driver loaded from a file keeps to the
// path and the current folder, as the classic library did.
std::optional<std::vector<uint8_t>> font_bytes(int font, const char* name) {
  const std::string& dir = state().driver_path;
  std::optional<std::vector<uint8_t>> bytes;
  if (is_user_font(font)) {
    bytes = read_file(name);
    if (!bytes && !dir.empty()) bytes = read_file(join_path(dir, name));
    return bytes;
  }
  const std::span<const uint8_t> linked = context().linked_fonts[static_cast<size_t>(font)];
  if (!linked.empty()) return std::vector<uint8_t>(linked.begin(), linked.end());
  bytes = read_file(join_path(dir, name));
  if (!bytes && !dir.empty()) bytes = read_file(name);
  if (!bytes && state().driver_number >= 1 && state().driver_number < kFirstUserDriver)
    bytes = read_file(join_path(library_data_dir(), name));
  return bytes;
}

}  // namespace

const char* stroked_font_file(int font) {
  if (is_user_font(font))
    return context().user_fonts[static_cast<size_t>(font - kFirstUserFont)].c_str();
  return font >= 1 && font < kFontCount ? kFontFiles[font] : nullptr;
}

int ensure_stroked_font(int font) {
  const char* name = stroked_font_file(font);
  if (!name) return grInvalidFontNum;
  auto& slot = context().session.fonts[static_cast<size_t>(font)];
  if (slot) return grOk;
  try {
    state().font_file = name;
    auto bytes = font_bytes(font, name);
    if (!bytes) return grFontNotFound;
    auto decoded = decode_chr_file(*bytes);
    if (!decoded) return grInvalidFont;
    slot = LoadedFont{std::move(*decoded), {}};
    return grOk;
  } catch (const std::bad_alloc&) {
    return grNoFontMem;
  }
}

LoadedFont* loaded_font(int font) {
  if (font < 1 || font >= kFontSlots) return nullptr;
  auto& slot = context().session.fonts[static_cast<size_t>(font)];
  return slot ? &*slot : nullptr;
}

const StrokedFont* stroked_font(int font) {
  const LoadedFont* f = loaded_font(font);
  return f ? &f->font : nullptr;
}

}  // namespace brix::gfx
