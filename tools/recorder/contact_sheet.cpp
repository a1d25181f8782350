#include "tools/recorder/contact_sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "platform/snapshot/png_snapshot.h"

namespace brix::recorder {
namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = console::VgaFont::kHeight + 4;
constexpr int kTitleHeight = console::VgaFont::kHeight + 8;
constexpr uint8_t kInk[3] = {0xAA, 0xAA, 0xAA};
constexpr uint8_t kBackground[3] = {0x20, 0x20, 0x28};

void fill(snapshot::RgbImage& image, const uint8_t colour[3]) {
  for (size_t i = 0; i < image.rgb.size(); i += 3) std::memcpy(&image.rgb[i], colour, 3);
}

// Text from (x, y), cut at max_width pixels.
void draw_text(snapshot::RgbImage& image, const console::VgaFont& font, int x, int y,
               const std::string& text, int max_width) {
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
void draw_centred(snapshot::RgbImage& image, const console::VgaFont& font, int x, int y, int width,
                  const std::string& text) {
  const int shown = std::min(static_cast<int>(text.size()) * console::VgaFont::kWidth, width);
  draw_text(image, font, x + (width - shown) / 2, y, text, width);
}

// The source pixels each thumbnail pixel stands for along one axis, [first, last). Scaled
// down, every source pixel lies in exactly one block; scaled up (a 320 x 200 frame in its
// 4:3 box), a block is the nearest pixel.
struct Span {
  int first, last;
};
std::vector<Span> blocks(int source, int thumb) {
  std::vector<Span> spans(static_cast<size_t>(thumb));
  for (int i = 0; i < thumb; ++i) {
    const int first = static_cast<int>(int64_t{i} * source / thumb);
    spans[i] = {first, std::max(first + 1, static_cast<int>(int64_t{i + 1} * source / thumb))};
  }
  return spans;
}

// How far each palette entry stands out from the frame's background, the colour most of its
// pixels show: squared RGB distance, green counting most as the eye sees it.
std::array<int, 256> visibility(const gfx::Surface& surface, const gfx::Palette256& palette) {
  // Counted by runs: frames are mostly long runs of one index, and counting pixel by pixel
  // makes every increment wait for the one before.
  std::array<size_t, 256> count{};
  const uint8_t* p = surface.pixels.data();
  const uint8_t* const end = p + surface.pixels.size();
  while (p < end) {
    const uint8_t value = *p;
    const uint64_t eight = value * 0x0101010101010101ull;
    const uint8_t* q = p + 1;
    uint64_t word = 0;
    while (end - q >= 8 && (std::memcpy(&word, q, 8), word == eight)) q += 8;
    while (q < end && *q == value) ++q;
    count[value] += static_cast<size_t>(q - p);
    p = q;
  }
  const auto most = std::max_element(count.begin(), count.end()) - count.begin();
  const gfx::Rgb& back = palette[most];
  std::array<int, 256> seen{};
  for (int i = 0; i < 256; ++i) {
    const int dr = palette[i].r - back.r, dg = palette[i].g - back.g, db = palette[i].b - back.b;
    seen[i] = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
  }
  return seen;
}

}  // namespace

snapshot::RgbImage make_thumbnail(const gfx::Surface& surface, const gfx::Palette256& palette) {
  snapshot::RgbImage thumb;
  thumb.resize(ContactSheet::kThumbWidth, ContactSheet::kThumbHeight);
  if (surface.width <= 0 || surface.height <= 0) return thumb;
  const std::array<int, 256> seen = visibility(surface, palette);
  const std::vector<Span> xs = blocks(surface.width, thumb.width);
  const std::vector<Span> ys = blocks(surface.height, thumb.height);
  // Of each block, the pixel that stands out most, the first of equals in reading order, so a
  // line one pixel thin survives wherever it falls in the block. Rows are read whole, one
  // after the other, so every block of a row of thumbnail pixels is scanned at once.
  std::vector<uint8_t> best(static_cast<size_t>(thumb.width));
  std::vector<int> best_seen(static_cast<size_t>(thumb.width));
  for (int y = 0; y < thumb.height; ++y) {
    const uint8_t* first_row = surface.row(ys[y].first);
    for (int x = 0; x < thumb.width; ++x) {
      best[x] = first_row[xs[x].first];
      best_seen[x] = seen[best[x]];
    }
    for (int sy = ys[y].first; sy < ys[y].last; ++sy) {
      const uint8_t* row = surface.row(sy);
      for (int x = 0; x < thumb.width; ++x) {
        for (int sx = xs[x].first; sx < xs[x].last; ++sx) {
          const int v = seen[row[sx]];
          if (v > best_seen[x]) {
            best_seen[x] = v;
            best[x] = row[sx];
          }
        }
      }
    }
    for (int x = 0; x < thumb.width; ++x) {
      const gfx::Rgb& c = palette[best[x]];
      uint8_t* out = thumb.at(x, y);
      out[0] = c.r;
      out[1] = c.g;
      out[2] = c.b;
    }
  }
  return thumb;
}

void ContactSheet::add(const std::string& caption, const gfx::Surface& surface,
                       const gfx::Palette256& palette) {
  add(caption, make_thumbnail(surface, palette));
}

void ContactSheet::add(const std::string& caption, snapshot::RgbImage thumbnail) {
  thumbs_.push_back({caption, std::move(thumbnail)});
}

snapshot::RgbImage ContactSheet::compose(const console::VgaFont& font) const {
  const int cell_w = kThumbWidth + kMargin;
  const int cell_h = kThumbHeight + kCaptionHeight + kMargin;
  const int columns = std::max(1, std::min(kColumns, static_cast<int>(thumbs_.size())));
  const int rows = static_cast<int>((thumbs_.size() + columns - 1) / columns);
  snapshot::RgbImage sheet;
  sheet.resize(kMargin + columns * cell_w, kTitleHeight + kMargin + std::max(rows, 1) * cell_h);
  fill(sheet, kBackground);
  draw_text(sheet, font, kMargin, kMargin / 2 + 2, title_, sheet.width - 2 * kMargin);
  for (size_t i = 0; i < thumbs_.size(); ++i) {
    const int x0 = kMargin + static_cast<int>(i % columns) * cell_w;
    const int y0 = kTitleHeight + kMargin + static_cast<int>(i / columns) * cell_h;
    const snapshot::RgbImage& pic = thumbs_[i].picture;
    for (int y = 0; y < pic.height; ++y)
      std::memcpy(sheet.at(x0, y0 + y), pic.at(0, y), static_cast<size_t>(pic.width) * 3);
    draw_centred(sheet, font, x0, y0 + kThumbHeight + 2, kThumbWidth, thumbs_[i].caption);
  }
  return sheet;
}

bool write_sheet_png(const std::string& path, const snapshot::RgbImage& sheet,
                     const snapshot::PngCompression& compression) {
  std::map<uint32_t, uint8_t> index_of;
  gfx::Palette256 palette{};
  gfx::Surface indexed;
  indexed.resize(sheet.width, sheet.height);
  // Neighbouring pixels mostly share a colour: look the map up only when it changes, and
  // then first in a small cache of recent colours.
  uint32_t last_key = UINT32_MAX;
  uint8_t last_index = 0;
  struct Recent {
    uint32_t key = UINT32_MAX;
    uint8_t index = 0;
  };
  std::array<Recent, 4096> recent{};
  for (size_t i = 0, p = 0; i < sheet.rgb.size(); i += 3, ++p) {
    const uint32_t key =
        (uint32_t{sheet.rgb[i]} << 16) | (uint32_t{sheet.rgb[i + 1]} << 8) | sheet.rgb[i + 2];
    if (key == last_key) {
      indexed.pixels[p] = last_index;
      continue;
    }
    Recent& slot = recent[(key * 2654435761u) >> 20];
    if (slot.key == key) {
      indexed.pixels[p] = last_index = slot.index;
      last_key = key;
      continue;
    }
    auto it = index_of.find(key);
    if (it == index_of.end()) {
      if (index_of.size() == 256) return snapshot::write_rgb_png(path, sheet, compression);
      const auto next = static_cast<uint8_t>(index_of.size());
      palette[next] = {sheet.rgb[i], sheet.rgb[i + 1], sheet.rgb[i + 2]};
      it = index_of.emplace(key, next).first;
    }
    indexed.pixels[p] = it->second;
    slot = {key, it->second};
    last_key = key;
    last_index = it->second;
  }
  return snapshot::write_png(path, indexed, palette, compression);
}

}  // namespace brix::recorder
