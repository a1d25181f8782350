#include "contact_sheet.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "png_snapshot.h"

namespace brix::recorder {
namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = console::VgaFont::kHeight + 4;
constexpr int kTitleHeight = console::VgaFont::kHeight + 8;
constexpr uint8_t kInk[3] = {0xAA, 0xAA, 0xAA};
constexpr uint8_t kBackground[3] = {0x20, 0x20, 0x28};

void fill(RgbImage& image, const uint8_t colour[3]) {
  for (size_t i = 0; i < image.rgb.size(); i += 3) std::memcpy(&image.rgb[i], colour, 3);
}

// Text from (x, y), cut at max_width pixels.
void draw_text(RgbImage& image, const console::VgaFont& font, int x, int y, const std::string& text,
               int max_width) {
  const int fits = std::max(0, max_width / console::VgaFont::kWidth);
  const size_t count = std::min(text.size(), static_cast<size_t>(fits));
  for (size_t i = 0; i < count; ++i) {
    const auto& glyph = font.glyph(static_cast<uint8_t>(text[i]));
    const int gx = x + static_cast<int>(i) * console::VgaFont::kWidth;
    for (int row = 0; row < console::VgaFont::kHeight; ++row) {
      if (y + row < 0 || y + row >= image.height) continue;
      for (int bit = 0; bit < console::VgaFont::kWidth; ++bit) {
        if (!(glyph[row] & (0x80 >> bit)) || gx + bit < 0 || gx + bit >= image.width) continue;
        std::memcpy(image.at(gx + bit, y + row), kInk, 3);
      }
    }
  }
}

// Centred within [x, x + width).
void draw_centred(RgbImage& image, const console::VgaFont& font, int x, int y, int width,
                  const std::string& text) {
  const int shown = std::min(static_cast<int>(text.size()) * console::VgaFont::kWidth, width);
  draw_text(image, font, x + (width - shown) / 2, y, text, width);
}

}  // namespace

void ContactSheet::add(const std::string& caption, const gfx::Surface& surface,
                       const gfx::Palette256& palette) {
  Thumb thumb{caption, {}};
  thumb.picture.resize(kThumbWidth, kThumbHeight);
  if (surface.width > 0 && surface.height > 0) {
    for (int y = 0; y < kThumbHeight; ++y) {
      const int sy = static_cast<int>(int64_t{y} * surface.height / kThumbHeight);
      const uint8_t* src = surface.row(sy);
      for (int x = 0; x < kThumbWidth; ++x) {
        const gfx::Rgb& c = palette[src[int64_t{x} * surface.width / kThumbWidth]];
        uint8_t* out = thumb.picture.at(x, y);
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
      }
    }
  }
  thumbs_.push_back(std::move(thumb));
}

RgbImage ContactSheet::compose(const console::VgaFont& font) const {
  const int cell_w = kThumbWidth + kMargin;
  const int cell_h = kThumbHeight + kCaptionHeight + kMargin;
  const int columns = std::max(1, std::min(kColumns, static_cast<int>(thumbs_.size())));
  const int rows = static_cast<int>((thumbs_.size() + columns - 1) / columns);
  RgbImage sheet;
  sheet.resize(kMargin + columns * cell_w, kTitleHeight + kMargin + std::max(rows, 1) * cell_h);
  fill(sheet, kBackground);
  draw_text(sheet, font, kMargin, kMargin / 2 + 2, title_, sheet.width - 2 * kMargin);
  for (size_t i = 0; i < thumbs_.size(); ++i) {
    const int x0 = kMargin + static_cast<int>(i % columns) * cell_w;
    const int y0 = kTitleHeight + kMargin + static_cast<int>(i / columns) * cell_h;
    const RgbImage& pic = thumbs_[i].picture;
    for (int y = 0; y < pic.height; ++y)
      std::memcpy(sheet.at(x0, y0 + y), pic.at(0, y), static_cast<size_t>(pic.width) * 3);
    draw_centred(sheet, font, x0, y0 + kThumbHeight + 2, kThumbWidth, thumbs_[i].caption);
  }
  return sheet;
}

bool write_sheet_png(const std::string& path, const RgbImage& sheet) {
  std::map<uint32_t, uint8_t> index_of;
  gfx::Palette256 palette{};
  gfx::Surface indexed;
  indexed.resize(sheet.width, sheet.height);
  // Neighbouring pixels mostly share a colour: look the map up only when it changes.
  uint32_t last_key = UINT32_MAX;
  uint8_t last_index = 0;
  for (size_t i = 0, p = 0; i < sheet.rgb.size(); i += 3, ++p) {
    const uint32_t key =
        (uint32_t{sheet.rgb[i]} << 16) | (uint32_t{sheet.rgb[i + 1]} << 8) | sheet.rgb[i + 2];
    if (key == last_key) {
      indexed.pixels[p] = last_index;
      continue;
    }
    auto it = index_of.find(key);
    if (it == index_of.end()) {
      if (index_of.size() == 256) return write_rgb_png(path, sheet);
      const auto next = static_cast<uint8_t>(index_of.size());
      palette[next] = {sheet.rgb[i], sheet.rgb[i + 1], sheet.rgb[i + 2]};
      it = index_of.emplace(key, next).first;
    }
    indexed.pixels[p] = it->second;
    last_key = key;
    last_index = it->second;
  }
  return snapshot::write_png(path, indexed, palette);
}

}  // namespace brix::recorder
