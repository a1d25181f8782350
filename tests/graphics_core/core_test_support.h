// Helpers of the graphics core tests: a scratch directory, driver files, text pictures.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/brix256_driver.h"
#include "platform/graphics/driver_file.h"
#include "platform/graphics/state.h"

namespace brix::gfx::test {

// A fresh directory, removed with everything in it; the working directory is restored.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brixcoreXXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    old_cwd_ = std::filesystem::current_path();
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::current_path(old_cwd_, ignored);
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void enter() const { std::filesystem::current_path(path_); }

 private:
  std::string path_;
  std::filesystem::path old_cwd_;
};

inline bool write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

inline std::vector<uint8_t> brix256_bytes() {
  return encode_driver_file(brix256_driver());
}

// Rewrites the size field and the checksum so that only the change under test is wrong.
inline void reseal(std::vector<uint8_t>& bytes) {
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(12, static_cast<uint32_t>(bytes.size()));
  put32(bytes.size() - 4, crc32_ieee(bytes.data(), bytes.size() - 4));
}

// The surface as text: '.' for colour 0, else the colour's low hex digit; rows end in '\n'.
inline std::string picture() {
  const Surface& s = state().surface;
  std::string out;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const uint8_t c = s.row(y)[x];
      out += c == 0 ? '.' : "0123456789ABCDEF"[c & 15];
    }
    out += '\n';
  }
  return out;
}

}  // namespace brix::gfx::test

namespace brix::gfx::test {

// installuserdriver has two overloads; tests that register no detect routine use this.
inline int (*const kNoDetect)() = nullptr;

}  // namespace brix::gfx::test
