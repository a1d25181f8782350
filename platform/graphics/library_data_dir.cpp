/*
 * Hands out the data folder path that the build fixes through the BRIX_DATA_DIR macro.
 */
#include "platform/graphics/library_data_dir.h"

namespace brix::gfx {

const char* library_data_dir() {
  return BRIX_DATA_DIR;
}

}  // namespace brix::gfx
