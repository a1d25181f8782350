// Opening a converter's source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace file_replacement {

// Opens name for reading without ever waiting: a pipe or socket is refused, since opening a
// named pipe blocks until a writer comes. Returns -1 when refused (errno says why).
int open_source(const char* name);

// Whether destination names the open file source_fd, through any path or link: replacing it
// would lose the source before it is read.
bool is_same_file(int source_fd, const char* destination);

// Reads into buffer until it is full or the file ends, from the file's position, or from
// offset; returns how much it read. Throws IoError (source) when a read fails.
std::size_t read_source(int fd, std::span<std::uint8_t> buffer);
std::size_t read_source_at(int fd, std::uint64_t offset, std::span<std::uint8_t> buffer);

}  // namespace file_replacement
