// Finding and reading the library's own input files (driver, fonts): only regular files are read.
// A named pipe would block the program until something writes to it, and a device or socket is
// no driver or font either, so they are refused at once as files that cannot be opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brix::gfx {

enum class FileRead { kRead, kCannotOpen, kReadError };

// Up to `limit` + 1 bytes of the file at `path` into `bytes` (more than `limit` means the file is
// too long) if it is a regular file; kCannotOpen if it is missing, unreadable, or anything else
// (a FIFO, socket, device or folder), without waiting. Read through a plain descriptor, so the
// buffer is the only allocation; throws std::bad_alloc when that cannot be had.
FileRead read_regular_file(const std::string& path, size_t limit, std::vector<uint8_t>& bytes);

// `name` in the folder `dir` as a program gives it to initgraph ('/' or '\\' may end it); an
// empty dir is the working directory.
std::string join_path(const std::string& dir, const std::string& name);

}  // namespace brix::gfx
