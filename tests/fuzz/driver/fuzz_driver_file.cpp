// Feeds arbitrary bytes to the driver file reader. Each input is tried as given and once more
// with its size field and checksum made right, so mutations also reach the structure checks.
// A file the reader accepts must encode back to exactly its own bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/graphics/driver_file.h"

namespace {

void check(const std::vector<uint8_t>& bytes) {
  const brix::gfx::DriverFileResult r = brix::gfx::parse_driver_file(bytes.data(), bytes.size());
  if (r.error == grOk) {
    if (brix::gfx::encode_driver_file(r.driver) != bytes) std::abort();
  } else if (r.error != grInvalidDriver && r.error != grInvalidVersion) {
    std::abort();
  }
}

void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);  // exactly size bytes, for the sanitizer
  check(bytes);
  if (size >= 20) {
    put32(bytes, 12, static_cast<uint32_t>(size));
    put32(bytes, size - 4, brix::gfx::crc32_ieee(bytes.data(), size - 4));
    check(bytes);
  }
  return 0;
}
