// Byte sources and sinks the text conversion runs on: files for the program, memory for tests
// and fuzzing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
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

 private:
  int fd_;
};

// The destination file. A regular file (or a new one) is written as a temporary file beside it
// and renamed over it only by commit, so a refused or failed run leaves the old file, or none, in
// place. A device or pipe is written directly, since it cannot be replaced.
class ReplacementFile : public TextSink {
 public:
  // Opens the destination for writing; nothing when it cannot be (errno says why).
  static std::unique_ptr<ReplacementFile> open(const std::string& destination);
  ~ReplacementFile() override;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
  // Closes the file and puts it in the destination's place.
  void commit();

 private:
  ReplacementFile(int fd, std::string temporary, std::string target)
      : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}
  int fd_;
  std::string temporary_;  // empty when the destination is written directly
  std::string target_;
};

}  // namespace docconv
