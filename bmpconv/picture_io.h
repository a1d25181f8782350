// Byte sources the picture conversion reads: files for the program, memory for tests and
// fuzzing. Destinations are file_replacement::ByteSink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "file_replacement/byte_sink.h"

namespace bmpconv {

using file_replacement::kBlockSize;

// What the conversion writes for a byte the source does not hold (it ends early).
constexpr std::uint8_t kMissingByte = 0xFF;

// A source read at any offset, as the picture format needs.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills buffer with the bytes from offset on; returns fewer only where the source ends.
  virtual std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) = 0;
  // The open file behind the source, for copies in the kernel; -1 when there is none.
  virtual int descriptor() const { return -1; }
};

// A source held in memory.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// An open file read with positioned reads; owns the descriptor.
class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) override;
  int descriptor() const override { return fd_; }

 private:
  int fd_;
};

}  // namespace bmpconv
