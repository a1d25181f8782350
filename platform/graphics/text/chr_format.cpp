/*
 * Turns the bytes of a stroked font file into a StrokedFont and writes one back in the same
 * layout. Both directions deal with a file header, then a data block made of a fixed stroke
 * header, a table of glyph offsets, a table of widths and the stroke words. The decoder returns
 * nullopt at the first size or offset that does not fit. The encoder builds the stroke words
 * first, because the offsets and the data size depend on them.
 */
#include "platform/graphics/text/chr_format.h"

#include <algorithm>
#include <iterator>

namespace brix::gfx {
namespace {

constexpr uint8_t kMagic[4] = {0x50, 0x4B, 0x08, 0x08};
constexpr uint8_t kDescriptionEnd = 0x1A;
constexpr uint16_t kHeaderSize = 0x80;
constexpr size_t kStrokeHeaderSize = 16;
constexpr uint8_t kStrokedSignature = '+';
// Our mark in the file header's last four bytes, which the layout leaves as zero padding: a
// font whose units are finer than the pixels its design size draws ("BXU" and the number of
// units per pixel).
constexpr uint8_t kUnitsMark[3] = {'B', 'X', 'U'};
constexpr size_t kUnitsMarkSize = 4;

// Bounds-checked little-endian reader over the file.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}
  // Subtracting avoids the wrap that pos + n could suffer with a huge n. The read methods do no
  // check, so a range test must come before them.
  bool has(size_t pos, size_t n) const { return pos <= data_.size() && n <= data_.size() - pos; }
  uint8_t u8(size_t pos) const { return data_[pos]; }
  uint16_t u16(size_t pos) const {
    return static_cast<uint16_t>(data_[pos] | (data_[pos + 1] << 8));
  }
  int s8(size_t pos) const { return data_[pos] < 0x80 ? data_[pos] : data_[pos] - 0x100; }
  size_t size() const { return data_.size(); }

 private:
  std::span<const uint8_t> data_;
};

// A 7-bit two's complement coordinate, sign-extended by hand.
int8_t coord7(uint8_t b) {
  // Bit 6 is the sign, giving -64 to 63: 0x3F is 63, 0x40 is -64 and 0x7F is -1.
  const int v = b & 0x7F;
  return static_cast<int8_t>(v & 0x40 ? v - 0x80 : v);
}

// Decodes one glyph's words from `pos` up to its end word, all inside [begin, end).
bool decode_glyph(const Reader& r, size_t pos, size_t end, StrokedFont* font) {
  for (; pos + 2 <= end; pos += 2) {
    const uint8_t a = r.u8(pos), b = r.u8(pos + 1);
    // The top bits of the two bytes form the opcode: 0x85 0x83 gives 3, an op at (5, 3) with draw
    // set, and 0x85 0x03 gives 2, the same with draw clear.
    const int op = ((a >> 7) << 1) | (b >> 7);
    if (op == 0) return true;
    if (op == 1) continue;  // scan word: no drawing meaning
    font->ops.push_back({coord7(a), coord7(b), op == 3});
  }
  // The bytes ran out before an end word, so the glyph is refused.
  return false;
}

void put16(std::vector<uint8_t>& out, size_t pos, unsigned v) {
  out[pos] = static_cast<uint8_t>(v & 0xFF);
  out[pos + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

uint8_t stroke_byte(bool opcode, int coord) {
  // The mask keeps the low bits that coord7 reads back: -1 becomes 0x7F, or 0xFF with the opcode
  // bit.
  return static_cast<uint8_t>((opcode ? 0x80 : 0) | (coord & 0x7F));
}

}  // namespace

std::optional<StrokedFont> decode_chr_file(std::span<const uint8_t> file) {
  if (file.size() > kMaxChrFileSize) return std::nullopt;
  const Reader r(file);
  if (!r.has(0, 4)) return std::nullopt;
  for (size_t i = 0; i < 4; ++i)
    if (r.u8(i) != kMagic[i]) return std::nullopt;
  size_t pos = 4;
  while (r.has(pos, 1) && r.u8(pos) != kDescriptionEnd) ++pos;
  // Without an end byte, pos is now one more than the file size, which the next check refuses.
  ++pos;  // past the end byte
  // header size, name, data size, major and minor version
  if (!r.has(pos, 10)) return std::nullopt;
  const size_t header_size = r.u16(pos);
  const size_t data_size = r.u16(pos + 6);
  if (header_size < pos + 10) return std::nullopt;
  if (!r.has(header_size, data_size) || data_size < kStrokeHeaderSize) return std::nullopt;
  int units_per_pixel = 1;
  // Looked for only when the header has room for it after the ten bytes of fields, so those are
  // not taken for the mark.
  if (header_size >= pos + 10 + kUnitsMarkSize) {
    const size_t mark = header_size - kUnitsMarkSize;
    if (r.u8(mark) == kUnitsMark[0] && r.u8(mark + 1) == kUnitsMark[1] &&
        r.u8(mark + 2) == kUnitsMark[2]) {
      units_per_pixel = r.u8(mark + 3);
      if (units_per_pixel < 2 || units_per_pixel > kMaxUnitsPerPixel) return std::nullopt;
    }
  }

  const size_t sh = header_size, data_end = header_size + data_size;
  if (r.u8(sh) != kStrokedSignature) return std::nullopt;
  const size_t count = r.u16(sh + 1);
  const int first = r.u8(sh + 4);
  const size_t strokes = sh + r.u16(sh + 5);
  StrokedFont font;
  font.units_per_pixel = units_per_pixel;
  font.cap_top = r.s8(sh + 8);
  font.baseline = r.s8(sh + 9);
  font.descender = r.s8(sh + 10);
  for (size_t i = 0; i < 4; ++i) font.name += static_cast<char>(r.u8(sh + 11 + i));
  font.first_code = first;
  const size_t offsets = sh + kStrokeHeaderSize, widths = offsets + 2 * count;
  // Codes are single bytes: first code 32 with 224 glyphs reaches 256 and passes, 225 glyphs fail.
  if (count == 0 || first + count > 256) return std::nullopt;
  if (font.cap_top <= font.baseline || font.descender > font.baseline) return std::nullopt;
  // Both tables must end no later than the strokes begin, and the strokes begin no later than the
  // data ends; this bounds the table reads in the loop below.
  if (widths + count > strokes || strokes > data_end) return std::nullopt;

  font.glyphs.resize(count);
  for (size_t g = 0; g < count; ++g) {
    const size_t at = strokes + r.u16(offsets + 2 * g);
    if (at >= data_end) return std::nullopt;
    StrokedGlyph& glyph = font.glyphs[g];
    glyph.width = r.u8(widths + g);
    // All glyphs share one ops list, each holding its start and count.
    glyph.first_op = static_cast<uint32_t>(font.ops.size());
    if (!decode_glyph(r, at, data_end, &font)) return std::nullopt;
    glyph.op_count = static_cast<uint32_t>(font.ops.size()) - glyph.first_op;
  }
  for (const StrokeOp& op : font.ops) {
    font.min_x = std::min<int>(font.min_x, op.x);
    font.max_x = std::max<int>(font.max_x, op.x);
    font.min_y = std::min<int>(font.min_y, op.y);
    font.max_y = std::max<int>(font.max_y, op.y);
  }
  return font;
}

std::vector<uint8_t> encode_chr_file(const StrokedFont& font, const std::string& description) {
  std::vector<uint8_t> out(kHeaderSize, 0);
  for (size_t i = 0; i < 4; ++i) out[i] = kMagic[i];
  size_t pos = 4;
  // The cut at 100 keeps the fields clear of the units mark: at most, the end byte sits at 104,
  // the fields at 105 to 114 and the mark at 124.
  for (size_t i = 0; i < description.size() && i < 100; ++i) out[pos++] = description[i];
  out[pos++] = kDescriptionEnd;
  const size_t count = font.glyphs.size();
  std::vector<uint8_t> words;
  std::vector<size_t> glyph_offsets;
  for (const StrokedGlyph& g : font.glyphs) {
    glyph_offsets.push_back(words.size());
    for (uint32_t i = 0; i < g.op_count; ++i) {
      const StrokeOp& op = font.ops[g.first_op + i];
      // The first byte's top bit is set for each op, so the pair cannot be read as an end or scan
      // word.
      words.push_back(stroke_byte(true, op.x));
      words.push_back(stroke_byte(op.draw, op.y));
    }
    words.push_back(0);
    words.push_back(0);
  }
  // Each glyph takes two offset bytes and one width byte: 224 glyphs put the strokes at 16 + 672 =
  // 688.
  const size_t strokes_offset = kStrokeHeaderSize + 3 * count;
  const size_t data_size = strokes_offset + words.size();

  put16(out, pos, kHeaderSize);
  for (size_t i = 0; i < 4; ++i) out[pos + 2 + i] = i < font.name.size() ? font.name[i] : ' ';
  put16(out, pos + 6, static_cast<unsigned>(data_size));
  if (font.units_per_pixel > 1) {
    const size_t mark = kHeaderSize - kUnitsMarkSize;
    std::copy(std::begin(kUnitsMark), std::end(kUnitsMark), out.begin() + static_cast<long>(mark));
    out[mark + 3] = static_cast<uint8_t>(font.units_per_pixel);
  }
  out[pos + 8] = 1;  // major version
  out[pos + 9] = 0;  // minor version

  out.resize(kHeaderSize + data_size, 0);
  const size_t sh = kHeaderSize;
  out[sh] = kStrokedSignature;
  put16(out, sh + 1, static_cast<unsigned>(count));
  out[sh + 4] = static_cast<uint8_t>(font.first_code);
  put16(out, sh + 5, static_cast<unsigned>(strokes_offset));
  out[sh + 8] = static_cast<uint8_t>(font.cap_top);
  out[sh + 9] = static_cast<uint8_t>(font.baseline);
  out[sh + 10] = static_cast<uint8_t>(font.descender);
  for (size_t i = 0; i < 4; ++i) out[sh + 11 + i] = i < font.name.size() ? font.name[i] : ' ';
  for (size_t g = 0; g < count; ++g) {
    // Counted from the start of the strokes, where the decoder adds it back.
    put16(out, sh + kStrokeHeaderSize + 2 * g, static_cast<unsigned>(glyph_offsets[g]));
    out[sh + kStrokeHeaderSize + 2 * count + g] = font.glyphs[g].width;
  }
  std::copy(words.begin(), words.end(), out.begin() + static_cast<long>(sh + strokes_offset));
  return out;
}

}  // namespace brix::gfx
