// What bmpconv must print and write for a BMP, worked out from the picture file's layout and
// written here independently of the converter; and BMP files laid out by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace converter_test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kPictureKey = 0x5A;  // the picture scramble key the README states

// The little-endian number of length bytes at offset.
std::uint32_t field(const Bytes& file, std::size_t offset, int length);
// Stores value little-endian in length bytes at offset, growing file as needed.
void put(Bytes& file, std::size_t offset, std::uint32_t value, int length);

struct Expected {
  std::string report;
  Bytes file;
};

// What a conversion must print and write, for an uncompressed bottom-up source that holds the
// header fields behind an information header of a size bmpconv reads, converted as
// `bmpconv from to`.
Expected model(const Bytes& bmp, const std::string& from, const std::string& to);

// A BMP laid out by hand: headers, a colour table of distinct entries, numbered pixel bytes;
// only its first keep bytes are kept.
Bytes hand_made_bmp(int bits, std::uint32_t width, std::uint32_t height, std::size_t keep);

// A BMP with a 40-byte information header, a full colour table of distinct entries and then
// pixels: a pixel array or a run list. A negative height stores the picture top-down.
Bytes bmp_around(int bits, std::int32_t width, std::int32_t height, std::uint32_t compression,
                 const Bytes& pixels);

// bmp (at least 54 bytes, with a 40-byte information header) with that header grown to size
// bytes: the added fields hold bytes of their own, and the offsets move with them.
Bytes with_info_header_size(const Bytes& bmp, std::uint32_t size);

// The pixel array of rows, one palette index per pixel, each row padded with zeros to four
// bytes, in the order given.
Bytes pixel_array(int bits, const std::vector<std::vector<int>>& rows);

}  // namespace converter_test
