// Reader of Hershey glyph files (.jhf): one glyph per record, coordinates as letters.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brix::tools {

struct HersheyPoint {
  int x = 0, y = 0;  // y grows downward; the capitals of the roman sets sit on y = 9
};

struct HersheyGlyph {
  int left = 0, right = 0;                         // horizontal extent, advance = right - left
  std::vector<std::vector<HersheyPoint>> strokes;  // pen-down polylines
};

// All glyphs of the file in order; nullopt (with a message in *error) if a record is malformed.
std::optional<std::vector<HersheyGlyph>> read_hershey_file(const std::string& path,
                                                           std::string* error);

}  // namespace brix::tools
