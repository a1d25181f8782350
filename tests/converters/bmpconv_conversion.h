// How the bmpconv tests convert a picture: the program run as "bmpconv in.bmp out.pic" in a
// scratch folder, expected to end with status 0.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/converters/converter_process.h"
#include "tests/converters/picture_model.h"

namespace converter_test {

// Writes bmp as in.bmp in folder, converts it and returns the report and out.pic's bytes.
inline Expected convert_with_bmpconv(const ScratchFolder& folder, const Bytes& bmp) {
  write_bytes(folder / "in.bmp", bmp);
  std::filesystem::remove(folder / "out.pic");
  const ProcessResult result = run_program(BMPCONV_PATH, {"in.bmp", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  return {result.output, read_bytes(folder / "out.pic")};
}

}  // namespace converter_test
