// Uncompressed pixel arrays into the picture file, bottom-up as the file stores them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_io.h"
#include "file_replacement/byte_sink.h"

namespace bmpconv {

// Writes the first size bytes of the source's bottom-up pixel array at destination offset at,
// in blocks whose ends fall on multiples of block_size there. A top-down source has its rows
// taken in reverse order. Bytes past the end of the source are 0xFF, so the destination keeps
// its length. A bottom-up array is copied in the kernel where both files allow it.
void append_plain_pixels(const BmpHeaderFields& fields, ByteSource& source, std::uint32_t size,
                         std::uint64_t at, file_replacement::ByteSink& destination,
                         std::size_t block_size);

}  // namespace bmpconv
