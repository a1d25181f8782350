// Byte sources and sinks the picture conversion runs on: files for the program, memory for tests
// and fuzzing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace bmpconv {

// Blocks the conversion streams in: few system calls per megabyte, and a small, fixed memory.
// Writes end on multiples of it, which lets the page cache hold the file in large pieces.
inline constexpr std::size_t kBlockSize = 1024 * 1024;

// Which of the two files a failed read or write concerns, so the program can name it.
enum class FileRole { source, destination };

// A read or write that failed; carries errno so the message can say why.
class IoError : public std::runtime_error {
 public:
  IoError(FileRole role, int error_number);
  FileRole role() const { return role_; }
  int error_number() const { return error_number_; }

 private:
  FileRole role_;
  int error_number_;
};

// A source read at any offset, as the picture format needs.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills buffer with the bytes from offset on; returns fewer only where the source ends.
  virtual std::size_t read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) = 0;
};

// A destination written front to back.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Appends every byte of bytes.
  virtual void write(std::span<const std::uint8_t> bytes) = 0;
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

 private:
  int fd_;
};

// Opens a picture source for reading without ever waiting: a pipe or socket is refused, since
// opening a named pipe blocks until a writer comes. Returns -1 when refused (errno says why).
int open_picture_source(const char* name);

}  // namespace bmpconv
