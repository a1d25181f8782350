// Finding and opening the library's own input files (driver, fonts): only regular files are read. A
// named pipe would block the program until something writes to it, and a device or socket is no
// driver or font either, so they are refused at once as files that cannot be opened.
#pragma once

#include <cstdio>
#include <string>

namespace brix::gfx {

// The file at `path` opened for reading if it is a regular file; nullptr if it is missing,
// unreadable, or anything else (a FIFO, socket, device or folder), without waiting.
std::FILE* open_regular_file(const std::string& path);

// `name` in the folder `dir` as a program gives it to initgraph ('/' or '\\' may end it); an
// empty dir is the working directory.
std::string join_path(const std::string& dir, const std::string& name);

}  // namespace brix::gfx
