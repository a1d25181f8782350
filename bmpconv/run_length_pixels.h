// Run-length coded pixel arrays (the BMP format's RLE8 and RLE4) into the picture file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_io.h"
#include "file_replacement/byte_sink.h"

namespace bmpconv {

// Decodes the run list at the pixel-data offset and writes, at destination offset at, the first
// size bytes of the pixel array the same picture has uncompressed: rows from the bottom up, each
// padded to four bytes (with zeros, or what the list codes there), pixels the list skips
// (moves, ends of line, the end of the picture) 0. Streams in constant memory. Returns what is
// wrong with a damaged list (the destination then holds part of the picture, for the caller to
// discard), or nothing. The picture must be at most 65535 pixels wide and high, stored bottom-up.
std::optional<std::string> append_run_length_pixels(const BmpHeaderFields& fields,
                                                    ByteSource& source, std::uint32_t size,
                                                    std::uint64_t at,
                                                    file_replacement::ByteSink& destination,
                                                    std::size_t block_size);

}  // namespace bmpconv
