// Writes the BRIX256 driver file: brix_driverfile <output path>
#include <cstdio>

#include "platform/graphics/brix256_driver.h"
#include "platform/graphics/driver_file.h"

// Returns 2 for a wrong argument count, 1 when the driver file cannot be written and 0 on success,
// so build scripts can tell them apart.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  if (!brix::gfx::write_driver_file(argv[1], brix::gfx::brix256_driver())) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
