// A whole file's bytes, mapped read-only where it is a regular file, read otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brixview {

class FileBytes {
 public:
  // Nothing when the file cannot be read; error then holds the system's reason.
  static std::unique_ptr<FileBytes> open(const std::string& path, std::string& error);
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  FileBytes() = default;
  void* mapping_ = nullptr;
  std::size_t mapped_length_ = 0;
  std::vector<std::uint8_t> read_;  // a file that cannot be mapped (a device, a pipe)
  std::span<const std::uint8_t> bytes_;
};

}  // namespace brixview
