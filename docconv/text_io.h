// Text sources the text conversion reads: files for the program, memory for tests and fuzzing.
// Destinations are file_replacement::ByteSink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "file_replacement/byte_sink.h"

namespace docconv {

using file_replacement::kBlockSize;

// A text read front to back.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Fills as much of buffer as it can; returns 0 only at the end of the text.
  virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
};

// A text held in memory.
class MemoryTextSource : public TextSource {
 public:
  explicit MemoryTextSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t read(std::span<std::uint8_t> buffer) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// An open file read front to back; owns the descriptor.
class FileTextSource : public TextSource {
 public:
  explicit FileTextSource(int fd) : fd_(fd) {}
  ~FileTextSource() override;
  FileTextSource(const FileTextSource&) = delete;
  FileTextSource& operator=(const FileTextSource&) = delete;
  std::size_t read(std::span<std::uint8_t> buffer) override;
  // Whether the source is a regular file, which can be read a second time from its start.
  bool can_be_reread() const;
  // Goes back to the start of a source that can be reread; false when it cannot.
  bool rewind();

 private:
  int fd_;
};

}  // namespace docconv
