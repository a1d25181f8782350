// Copying between two open files inside the kernel, without passing the bytes through the program.
#pragma once

#include <cstdint>

namespace file_replacement {

// Copies up to length bytes of the regular file from, from from_offset on, to the file to at
// to_offset. Stops early, without an error, where the source ends or where the files do not
// allow it; returns how many bytes reached the destination, and the caller copies the rest
// through memory, which reports real faults.
std::uint64_t copy_in_kernel(int from, std::uint64_t from_offset, int to, std::uint64_t to_offset,
                             std::uint64_t length);

}  // namespace file_replacement
