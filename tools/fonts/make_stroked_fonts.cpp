// Writes the stroked font files from the Hershey glyph sets, scaled to each font's capital
// height in font units; the design size (size 4) draws units_per_pixel units as a pixel.
//   make_stroked_fonts <hershey dir> <output dir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "platform/graphics/text/chr_format.h"
#include "tools/fonts/hershey_glyphs.h"

namespace {

struct FontPlan {
  const char* file;     // output name
  const char* name;     // four-character font name
  const char* source;   // Hershey set
  int cap_height;       // capitals in font units
  int units_per_pixel;  // font units per pixel at the design size
};

// Design heights: the title card, the character tables and the size ladders of the demo
// must fit a 320x200 screen. The small font is shown at sizes 4-7 and kept small, 7 pixels of
// capitals at size 4, but in half-pixel units, so that its curves stay round when enlarged.
constexpr FontPlan kPlans[] = {
    {"TRIP.CHR", "TRIP", "rowmant", 16, 1}, {"LITT.CHR", "LITT", "rowmans", 14, 2},
    {"SANS.CHR", "SANS", "futural", 16, 1}, {"GOTH.CHR", "GOTH", "gothiceng", 16, 1},
    {"SCRI.CHR", "SCRI", "scripts", 16, 1}, {"SIMP.CHR", "SIMP", "rowmans", 16, 1},
    {"TSCR.CHR", "TSCR", "scriptc", 16, 1}, {"LCOM.CHR", "LCOM", "timesr", 16, 1},
    {"EURO.CHR", "EURO", "futuram", 16, 1}, {"BOLD.CHR", "BOLD", "timesrb", 16, 1},
};

// Glyphs a set draws as another character: the simplex and triplex roman sets and the
// script sets have an up arrow for the caret, and they and simplex Futura an opening quote
// for the grave accent. The replacements
// come from the Futura sets, which share their metrics.
struct GlyphSubstitute {
  const char* font;    // four-character font name
  int code;            // character code
  const char* source;  // Hershey set whose glyph for the code replaces it
};
constexpr GlyphSubstitute kSubstitutes[] = {
    {"TRIP", '^', "futural"}, {"TRIP", '`', "futuram"}, {"LITT", '^', "futural"},
    {"LITT", '`', "futuram"}, {"SANS", '`', "futuram"}, {"SCRI", '^', "futural"},
    {"SCRI", '`', "futuram"}, {"SIMP", '^', "futural"}, {"SIMP", '`', "futuram"},
    {"TSCR", '^', "futural"}, {"TSCR", '`', "futuram"},
};

// Hershey roman sets: capitals from y = -12 to the baseline at y = 9, first glyph is code 32.
constexpr int kHersheyBaseline = 9;
constexpr int kHersheyCapHeight = 21;
constexpr int kHersheyDescender = 7;
constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;
constexpr int kMissingBearing = 3;

int scaled(int units, int cap) {
  return static_cast<int>(std::lround(static_cast<double>(units) * cap / kHersheyCapHeight));
}

bool in_7bit_range(int v) {
  return v >= -64 && v <= 63;
}

bool build_font(const std::vector<brix::tools::HersheyGlyph>& glyphs, const FontPlan& plan,
                brix::gfx::StrokedFont* font, std::string* error) {
  font->name = plan.name;
  font->units_per_pixel = plan.units_per_pixel;
  font->first_code = kFirstCode;
  font->cap_top = plan.cap_height;
  font->baseline = 0;
  font->descender = -scaled(kHersheyDescender, plan.cap_height);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    auto h = glyphs[static_cast<size_t>(code - kFirstCode)];
    // A few glyphs (the triplex J) come without an extent: take the strokes' and a margin.
    if (h.right <= h.left && !h.strokes.empty()) {
      h.left = 1000;
      h.right = -1000;
      for (const auto& stroke : h.strokes)
        for (const auto& p : stroke) {
          h.left = std::min(h.left, p.x - kMissingBearing);
          h.right = std::max(h.right, p.x + kMissingBearing);
        }
    }
    brix::gfx::StrokedGlyph g;
    g.width = static_cast<uint8_t>(scaled(h.right - h.left, plan.cap_height));
    g.first_op = static_cast<uint32_t>(font->ops.size());
    for (const auto& stroke : h.strokes) {
      int last_x = 1000, last_y = 1000;
      bool first = true;
      for (const auto& p : stroke) {
        // Rounded from the glyph's centre line, where the sets draw x = 0, so that symmetric
        // glyphs stay symmetric at small scales.
        const int x = scaled(p.x, plan.cap_height) - scaled(h.left, plan.cap_height);
        const int y = scaled(kHersheyBaseline - p.y, plan.cap_height);
        if (!in_7bit_range(x) || !in_7bit_range(y)) {
          *error = std::string(plan.source) + ": glyph " + std::to_string(code) + " too large";
          return false;
        }
        if (!first && x == last_x && y == last_y) continue;
        font->ops.push_back({static_cast<int8_t>(x), static_cast<int8_t>(y), !first});
        first = false;
        last_x = x;
        last_y = y;
      }
      // A stroke that shrank to one point still shows as a dot.
      if (font->ops.size() > g.first_op && !font->ops.back().draw)
        font->ops.push_back({font->ops.back().x, font->ops.back().y, true});
    }
    g.op_count = static_cast<uint32_t>(font->ops.size()) - g.first_op;
    font->glyphs.push_back(g);
  }
  return true;
}

using GlyphSet = std::vector<brix::tools::HersheyGlyph>;

// A set's glyphs for codes 32-126, or nullopt with a message in *error.
std::optional<GlyphSet> read_set(const std::string& dir, const char* source, std::string* error) {
  auto glyphs = brix::tools::read_hershey_file(dir + "/" + source + ".jhf", error);
  if (glyphs && glyphs->size() < static_cast<size_t>(kLastCode - kFirstCode + 1)) {
    *error = std::string(source) + " has too few glyphs";
    return std::nullopt;
  }
  return glyphs;
}

// Puts the substitutes of the plan's font into its set.
bool substitute_glyphs(const std::string& dir, const FontPlan& plan, GlyphSet* glyphs,
                       std::string* error) {
  for (const GlyphSubstitute& s : kSubstitutes) {
    if (std::string(s.font) != plan.name) continue;
    const auto source = read_set(dir, s.source, error);
    if (!source) return false;
    const auto i = static_cast<size_t>(s.code - kFirstCode);
    (*glyphs)[i] = (*source)[i];
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_stroked_fonts <hershey dir> <output dir>\n");
    return 2;
  }
  const std::string in_dir = argv[1], out_dir = argv[2];
  for (const FontPlan& plan : kPlans) {
    std::string error;
    auto glyphs = read_set(in_dir, plan.source, &error);
    if (!glyphs || !substitute_glyphs(in_dir, plan, &*glyphs, &error)) {
      std::fprintf(stderr, "make_stroked_fonts: %s\n", error.c_str());
      return 1;
    }
    brix::gfx::StrokedFont font;
    if (!build_font(*glyphs, plan, &font, &error)) {
      std::fprintf(stderr, "make_stroked_fonts: %s\n", error.c_str());
      return 1;
    }
    const std::string description = std::string("BRIX stroked font ") + plan.name +
                                    ", from the Hershey " + plan.source + " glyphs\r\n";
    const auto bytes = brix::gfx::encode_chr_file(font, description);
    const std::string path = out_dir + "/" + plan.file;
    const std::string tmp = path + ".tmp";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out || std::rename(tmp.c_str(), path.c_str()) != 0) {
      std::fprintf(stderr, "make_stroked_fonts: cannot write %s\n", path.c_str());
      std::remove(tmp.c_str());
      return 1;
    }
  }
  return 0;
}
