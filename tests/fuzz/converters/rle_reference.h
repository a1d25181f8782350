// A reference decoder of the BMP format's run lists, written for the fuzz targets from the
// format's rules: the whole picture as a grid of pixels, then packed into rows. Slow and plain,
// independent of the converter's streaming decoder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fuzz_reference {

// The bottom-up pixel array (rows padded to four bytes) that the run list codes for a picture
// of width x height pixels at bits (8 or 4) per pixel; nothing when the list is damaged: it
// ends before its end-of-picture mark, or puts a pixel or moves outside the rows (their
// padding included) or above the top row.
std::optional<std::vector<std::uint8_t>> decode_run_list(std::span<const std::uint8_t> list,
                                                         int bits, std::uint32_t width,
                                                         std::uint32_t height);

}  // namespace fuzz_reference
