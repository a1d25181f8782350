// Where a conversion writes: a file for the program, memory or a checker for tests and fuzzing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace file_replacement {

// Blocks the converters stream in: few system calls per megabyte, and a small, fixed memory.
// Writes end on multiples of it, which lets the page cache hold a file in large pieces.
inline constexpr std::size_t kBlockSize = 1024 * 1024;

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes every byte of bytes from offset on.
  virtual void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  // Copies up to length bytes of the open file source_fd, from source_offset on, to offset,
  // without passing them through the program where both files allow it. Returns how many it
  // copied: fewer where the source ends or the files do not allow it, and the caller writes the
  // rest itself.
  virtual std::uint64_t copy_at(std::uint64_t /*offset*/, int /*source_fd*/,
                                std::uint64_t /*source_offset*/, std::uint64_t /*length*/) {
    return 0;
  }
};

}  // namespace file_replacement
