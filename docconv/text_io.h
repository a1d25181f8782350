// Byte sources and sinks the text conversion runs on: files for the program, memory for tests
// and fuzzing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace docconv {

// Blocks the conversion streams in: few system calls per megabyte, and a small, fixed memory.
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

// A text read front to back.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Fills as much of buffer as it can; returns 0 only at the end of the text.
  virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
};

// A destination written at given offsets.
class TextSink {
 public:
  virtual ~TextSink() = default;
  // Writes every byte of bytes from offset on.
  virtual void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
};

// A text held in memory.
class MemoryTextSource : public TextSource {
 public:
  explicit MemoryTextSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t read(std::span<std::uint8_t> buffer) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

// A destination held in memory; bytes never written read as 0.
class MemoryTextSink : public TextSink {
 public:
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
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

// Opens a text source for reading without ever waiting: a pipe or socket is refused, since
// opening a named pipe blocks until a writer comes. Returns -1 when refused (errno says why).
int open_text_source(const char* name);

}  // namespace docconv
