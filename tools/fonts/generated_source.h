// A generated C++ source, written to a temporary file beside its place and renamed over it
// only when complete, so an interrupted build never compiles half a table.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace brix::tools {

class GeneratedSource {
 public:
  explicit GeneratedSource(std::string path);
  ~GeneratedSource();
  GeneratedSource(const GeneratedSource&) = delete;
  GeneratedSource& operator=(const GeneratedSource&) = delete;

  bool ok() const { return out_ != nullptr; }
  void text(const char* s);
  // One line: the bytes as an initializer list, "{0x12, ...},".
  void byte_row(const uint8_t* bytes, size_t n);
  // One line: the bytes as a string literal of hex escapes.
  void byte_string(const uint8_t* bytes, size_t n);
  // Closes and renames; false (and no file left behind) when anything failed.
  bool commit();

 private:
  std::string path_, tmp_;
  std::FILE* out_ = nullptr;
};

}  // namespace brix::tools
