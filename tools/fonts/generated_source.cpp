/*
 * Writes text and byte tables to a stdio stream whose open handle marks the output as unfinished:
 * the destructor discards the temporary file unless commit has already closed the stream and
 * cleared the handle.
 */
#include "tools/fonts/generated_source.h"

#include <utility>

namespace brix::tools {

GeneratedSource::GeneratedSource(std::string path)
    : path_(std::move(path)), tmp_(path_ + ".tmp"), out_(std::fopen(tmp_.c_str(), "w")) {}

GeneratedSource::~GeneratedSource() {
  if (!out_) return;
  std::fclose(out_);
  std::remove(tmp_.c_str());
}

void GeneratedSource::text(const char* s) {
  if (out_) std::fputs(s, out_);
}

void GeneratedSource::byte_row(const uint8_t* bytes, size_t n) {
  if (!out_) return;
  std::fputs("    {", out_);
  for (size_t i = 0; i < n; ++i) std::fprintf(out_, "0x%02X%s", bytes[i], i + 1 < n ? ", " : "");
  std::fputs("},\n", out_);
}

void GeneratedSource::byte_string(const uint8_t* bytes, size_t n) {
  if (!out_) return;
  std::fputc('"', out_);
  for (size_t i = 0; i < n; ++i) std::fprintf(out_, "\\x%02X", bytes[i]);
  std::fputs("\"\n", out_);
}

bool GeneratedSource::commit() {
  if (!out_) return false;
  // ferror must be read before fclose ends the stream. fclose can still fail while flushing
  // buffered bytes, so both results count before the rename.
  const bool written = std::ferror(out_) == 0;
  const bool closed = std::fclose(out_) == 0;
  out_ = nullptr;
  if (written && closed && std::rename(tmp_.c_str(), path_.c_str()) == 0) return true;
  std::remove(tmp_.c_str());
  return false;
}

}  // namespace brix::tools
