#include "tools/recorder/golden_files.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace brix::recorder {

std::string golden_path(const std::string& dir, int mode) {
  return dir + "/mode" + std::to_string(mode) + ".txt";
}

std::optional<GoldenEntries> read_golden(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  GoldenEntries entries;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hash, rest;
    fields >> name >> hash;
    if (name.empty() || hash.size() != 16 || (fields >> rest)) {
      error = path + ":" + std::to_string(number) + ": expected \"name hash\"";
      return std::nullopt;
    }
    entries.emplace_back(name, hash);
  }
  return entries;
}

bool write_golden(const std::string& path, int mode, const GoldenEntries& entries) {
  const std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::trunc);
    if (!out) return false;
    out << "# Golden frames of mode " << mode
        << " as brix-record draws them: name, then FNV-1a 64 of width, height, palette and\n"
           "# pixels. Refresh on purpose only: brix-record --modes ... --update-goldens DIR\n";
    for (const auto& [name, hash] : entries) out << name << ' ' << hash << '\n';
    out.flush();
    if (!out) {
      std::remove(partial.c_str());
      return false;
    }
  }
  if (std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

std::vector<GoldenDifference> compare_golden(const GoldenEntries& expected,
                                             const GoldenEntries& actual) {
  std::map<std::string, std::string> wanted(expected.begin(), expected.end());
  std::vector<GoldenDifference> differences;
  for (const auto& [name, hash] : actual) {
    auto it = wanted.find(name);
    if (it == wanted.end()) {
      differences.push_back({name, "", hash});
      continue;
    }
    if (it->second != hash) differences.push_back({name, it->second, hash});
    wanted.erase(it);
  }
  for (const auto& [name, hash] : expected)
    if (wanted.count(name) != 0) differences.push_back({name, hash, ""});
  return differences;
}

}  // namespace brix::recorder
