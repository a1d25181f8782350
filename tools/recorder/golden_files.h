// The golden files: one text file per mode (mode2.txt), a line per frame with its name and its
// hash (frame_hash.h), in recording order; lines starting with '#' are comments.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brix::recorder {

using GoldenEntries = std::vector<std::pair<std::string, std::string>>;  // name, hash text

std::string golden_path(const std::string& dir, int mode);

// The entries of a golden file; nullopt with `error` set when it is missing or malformed.
std::optional<GoldenEntries> read_golden(const std::string& path, std::string& error);

// Writes the file whole (through a temporary, so a failure keeps the old one).
bool write_golden(const std::string& path, int mode, const GoldenEntries& entries);

struct GoldenDifference {
  std::string name;
  std::string expected;  // empty: the frame is new
  std::string actual;    // empty: the frame is no longer recorded
};

// Every frame whose hash differs, is new or is gone, in recording order (gone ones last).
std::vector<GoldenDifference> compare_golden(const GoldenEntries& expected,
                                             const GoldenEntries& actual);

}  // namespace brix::recorder
