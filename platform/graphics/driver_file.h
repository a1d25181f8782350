// The driver file (NAME.BGI): a data file of our own format describing the driver's modes and
// default palette. It holds no code. Little-endian, fixed-size records:
//
//   0   8 bytes   magic "BRIXDRV" 0x1A
//   8   u16       format version (kDriverFileVersion)
//   10  u16       mode count N, 1..kMaxDriverModes
//   12  u32       size of the whole file in bytes
//   16  N x 32    mode: u16 width, u16 height, u16 xasp, u16 yasp (1..32767, neither more
//                 than four times the other), 24-byte name (printable ASCII, zero-padded, at
//                 least one zero)
//   ..  768       default palette, 256 x (red, green, blue), 8 bits each
//   ..  u32       CRC-32 (IEEE) of every byte before it
//
// Every version keeps the magic, version, size and trailing checksum where they are, so a file
// of another version is told apart from a damaged one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/state.h"

namespace brix::gfx {

constexpr int kDriverFileVersion = 1;
constexpr int kMaxDriverModes = 16;
constexpr int kMaxModeSide = 4096;     // widest or tallest surface a mode may ask for
constexpr size_t kModeNameField = 24;  // bytes, including at least one zero
constexpr size_t kDriverHeaderSize = 16;
constexpr size_t kModeRecordSize = 32;
constexpr size_t kPaletteSize = 256 * 3;

// Result of reading a driver file: error is grOk or the code initgraph reports.
struct DriverFileResult {
  int error = grOk;
  DriverInfo driver;  // name left empty: the driver is known by the name it was installed under
};

// The bytes of a driver file for driver's modes and palette; empty if the driver cannot be
// stored (no modes or too many, a size, aspect or name out of range).
std::vector<uint8_t> encode_driver_file(const DriverInfo& driver);

// Checks and reads a driver file held in memory; never reads outside [data, data + size).
// Damaged, truncated or oversized: grInvalidDriver; another version: grInvalidVersion.
DriverFileResult parse_driver_file(const uint8_t* data, size_t size);

// Reads and checks the file at path. Missing, unopenable or not a regular file (a FIFO, a
// device): grFileNotFound; unreadable: grIOerror; no memory: grNoLoadMem; otherwise as
// parse_driver_file.
DriverFileResult load_driver_file(const std::string& path);

// Writes the file atomically (a temporary next to it, then renamed); false on any failure.
bool write_driver_file(const std::string& path, const DriverInfo& driver);

// CRC-32 (IEEE, reflected, as zlib computes it) of size bytes.
uint32_t crc32_ieee(const uint8_t* data, size_t size);

}  // namespace brix::gfx
