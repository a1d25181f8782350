// Every picture and text the converter tests convert, shown back by brixview: --png must give
// the source picture, --text the source text; a file a refused conversion leaves gets a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/brixview/viewer_checks.h"
#include "tests/converters/converter_process.h"
#include "tests/converters/picture_cases.h"
#include "tests/converters/picture_model.h"
#include "tests/converters/text_cases.h"

namespace {

using converter_test::Bytes;
using converter_test::run_program;
using converter_test::ScratchFolder;

class BrixviewOnHandMadePictures : public testing::TestWithParam<converter_test::HandMadeCase> {};

TEST_P(BrixviewOnHandMadePictures, GivesBackTheSourcePicture) {
  const auto& c = GetParam();
  const Bytes bmp = converter_test::bmp_of(c);
  // Pictures of 4 and 8 bits per pixel are converted; for the other depths the test goes on to the
  // refusal. The BMP is passed twice because it is both the converter's input and the source of
  // the expected pixels.
  if (c.bits == 4 || c.bits == 8) {
    brixview_test::expect_png_gives_the_picture(bmp, bmp);
    return;
  }
  ScratchFolder folder;
  converter_test::write_bytes(folder / "in.bmp", bmp);
  // The converter's status is not asserted, since this run is only there to leave the out.pic that
  // brixview is asked about.
  run_program(BMPCONV_PATH, {"in.bmp", "out.pic"}, folder.path());
  const auto result = run_program(BRIXVIEW_PATH, {"--png", "out.png", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors,
            "brixview: [out.pic] is one byte, what bmpconv leaves when it refuses "
            "a picture of " +
                std::to_string(c.bits) + " bits per pixel: no picture.\n");
}

// The lambda makes the case's name the last part of the test's name, so names must be unique
// within the list and hold only characters that googletest accepts.
INSTANTIATE_TEST_SUITE_P(EdgeFiles, BrixviewOnHandMadePictures,
                         testing::ValuesIn(converter_test::kHandMadePictures),
                         [](const auto& info) { return std::string(info.param.name); });

class BrixviewOnImageMagickPictures : public testing::TestWithParam<converter_test::MagickCase> {};

TEST_P(BrixviewOnImageMagickPictures, GivesBackTheSourcePicture) {
  // A machine without ImageMagick skips these tests instead of failing them.
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ScratchFolder folder;
  // The BMP must be uncompressed, because the check finds its expected pixels by computing their
  // position from a fixed row length.
  const std::string command =
      converter_test::magick_command(GetParam(), "-compress none", (folder / "in.bmp").string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Bytes bmp = converter_test::read_bytes(folder / "in.bmp");
  brixview_test::expect_png_gives_the_picture(bmp, bmp);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrixviewOnImageMagickPictures,
                         testing::ValuesIn(converter_test::kMagickPictures),
                         [](const auto& info) { return std::string(info.param.name); });

class BrixviewOnTexts : public testing::TestWithParam<converter_test::TextCase> {};

// The expected text falls back to the PC code page for bytes that form no GB2312 pair, so a case
// need not be valid GB2312 throughout.
TEST_P(BrixviewOnTexts, GivesBackTheSourceText) {
  ScratchFolder folder;
  converter_test::write_bytes(folder / "in.txt", GetParam().text);
  ASSERT_EQ(run_program(DOCCONV_PATH, {"in.txt", "out.doc"}, folder.path()).exit_status, 0);
  const auto result = run_program(BRIXVIEW_PATH, {"--text", "out.doc"}, folder.path());
  EXPECT_EQ(result.exit_status, 0) << result.errors;
  // Comparing inside EXPECT_TRUE keeps a failure from printing both texts in full.
  EXPECT_TRUE(result.output == brixview_test::text_as_brixview_writes_it(GetParam().text))
      << "the text differs from the source";
}

INSTANTIATE_TEST_SUITE_P(Texts, BrixviewOnTexts, testing::ValuesIn(converter_test::kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
