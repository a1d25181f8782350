#include "platform/graphics/text/font_cache.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "platform/graphics/regular_file.h"
#include "platform/graphics/state.h"
#include "platform/graphics/text/chr_format.h"

namespace brix::gfx {
namespace {

constexpr const char* kFontFiles[] = {nullptr,    "TRIP.CHR", "LITT.CHR", "SANS.CHR",
                                      "GOTH.CHR", "SCRI.CHR", "SIMP.CHR", "TSCR.CHR",
                                      "LCOM.CHR", "EURO.CHR", "BOLD.CHR"};
constexpr int kFontCount = sizeof kFontFiles / sizeof kFontFiles[0];
static_assert(kFontCount == kFirstUserFont, "user fonts follow the stroked fonts");
constexpr int kSlots = kFontCount + kMaxUserFonts;

std::array<std::unique_ptr<StrokedFont>, kSlots>& cache() {
  static std::array<std::unique_ptr<StrokedFont>, kSlots> fonts;
  return fonts;
}

bool is_user_font(int font) {
  return font >= kFirstUserFont &&
         font - kFirstUserFont < static_cast<int>(state().user_fonts.size());
}

// The whole file, or nullopt when it cannot be opened. Reading stops past the largest
// size a font can have, so an oversized file costs no more than that.
std::optional<std::vector<uint8_t>> read_file(const std::string& path) {
  std::FILE* f = open_regular_file(path);
  if (!f) return std::nullopt;
  std::vector<uint8_t> data;
  try {
    data.resize(kMaxChrFileSize + 1);
  } catch (...) {
    std::fclose(f);
    throw;
  }
  const size_t n = std::fread(data.data(), 1, data.size(), f);
  std::fclose(f);
  data.resize(n);
  return data;
}

std::string join_path(const std::string& dir, const char* name) {
  if (dir.empty()) return name;
  const char last = dir.back();
  return dir + (last == '/' || last == '\\' ? "" : "/") + name;
}

// The file's bytes: a user font by the name the program gave, then in the driver path; a
// registered font from its linked-in copy; the others from the driver path, then by name.
std::optional<std::vector<uint8_t>> font_bytes(int font, const char* name) {
  const std::string& dir = state().driver_path;
  std::optional<std::vector<uint8_t>> bytes;
  if (is_user_font(font)) {
    bytes = read_file(name);
    if (!bytes && !dir.empty()) bytes = read_file(join_path(dir, name));
    return bytes;
  }
  const std::span<const uint8_t> linked = state().linked_fonts[static_cast<size_t>(font)];
  if (!linked.empty()) return std::vector<uint8_t>(linked.begin(), linked.end());
  bytes = read_file(join_path(dir, name));
  if (!bytes && !dir.empty()) bytes = read_file(name);
  return bytes;
}

}  // namespace

const char* stroked_font_file(int font) {
  if (is_user_font(font))
    return state().user_fonts[static_cast<size_t>(font - kFirstUserFont)].c_str();
  return font >= 1 && font < kFontCount ? kFontFiles[font] : nullptr;
}

int ensure_stroked_font(int font) {
  const char* name = stroked_font_file(font);
  if (!name) return grInvalidFontNum;
  auto& slot = cache()[static_cast<size_t>(font)];
  if (slot) return grOk;
  try {
    state().font_file = name;
    auto bytes = font_bytes(font, name);
    if (!bytes) return grFontNotFound;
    auto decoded = decode_chr_file(*bytes);
    if (!decoded) return grInvalidFont;
    slot = std::make_unique<StrokedFont>(std::move(*decoded));
    return grOk;
  } catch (const std::bad_alloc&) {
    return grNoFontMem;
  }
}

const StrokedFont* stroked_font(int font) {
  return font >= 1 && font < kSlots ? cache()[static_cast<size_t>(font)].get() : nullptr;
}

void unload_fonts() {
  for (auto& f : cache()) f.reset();
}

}  // namespace brix::gfx
