/*
 * Joins the lines of a file into records and turns each record into polylines with coordinates
 * relative to the letter R. The reader finds where a record ends from its vertex count;
 * parse_record then checks that count strictly and decodes the pairs. The first bad record
 * abandons the whole file.
 */
#include "tools/fonts/hershey_glyphs.h"

#include <fstream>

namespace brix::tools {
namespace {

constexpr int kLetterOrigin = 'R';

// A record: 5 columns of glyph number, 3 of vertex count (the extent pair counts as one
// vertex), then the pairs. Long records continue on the next line.
bool parse_record(const std::string& rec, HersheyGlyph* out) {
  if (rec.size() < 10) return false;
  int count = 0;
  for (size_t i = 5; i < 8; ++i) {
    if (rec[i] == ' ') continue;
    if (rec[i] < '0' || rec[i] > '9') return false;
    count = count * 10 + (rec[i] - '0');
  }
  // A count of 4 needs 8 + 2 * 4 = 16 characters: the extent pair and three more.
  if (count < 1 || rec.size() < 8 + 2 * static_cast<size_t>(count)) return false;
  out->left = rec[8] - kLetterOrigin;
  out->right = rec[9] - kLetterOrigin;
  out->strokes.clear();
  std::vector<HersheyPoint> stroke;
  for (int v = 1; v < count; ++v) {
    const char a = rec[8 + 2 * v], b = rec[9 + 2 * v];
    // A space followed by R lifts the pen, which ends the current polyline without adding a point.
    if (a == ' ' && b == 'R') {
      if (!stroke.empty()) out->strokes.push_back(stroke);
      stroke.clear();
      continue;
    }
    // The pair "MW" becomes (-5, 5).
    stroke.push_back({a - kLetterOrigin, b - kLetterOrigin});
  }
  if (!stroke.empty()) out->strokes.push_back(stroke);
  return true;
}

}  // namespace

std::optional<std::vector<HersheyGlyph>> read_hershey_file(const std::string& path,
                                                           std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<HersheyGlyph> glyphs;
  std::string line, record;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() && record.empty()) continue;
    record += line;
    if (record.size() < 8) continue;
    int count = 0;
    // Non-digits are skipped here and left for parse_record to reject.
    for (size_t i = 5; i < 8; ++i)
      if (record[i] >= '0' && record[i] <= '9') count = count * 10 + (record[i] - '0');
    // A count of 40 needs 88 characters, so a 72-character line waits for the next one.
    if (record.size() < 8 + 2 * static_cast<size_t>(count)) continue;
    HersheyGlyph g;
    if (!parse_record(record, &g)) {
      *error = path + ": malformed glyph record " + std::to_string(glyphs.size() + 1);
      return std::nullopt;
    }
    glyphs.push_back(std::move(g));
    record.clear();
  }
  if (!record.empty()) {
    *error = path + ": truncated last record";
    return std::nullopt;
  }
  return glyphs;
}

}  // namespace brix::tools
