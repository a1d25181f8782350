// bmpconv on BMPs whose information header is not the 40-byte one. Behind a larger header (52,
// 56, 64, 108, 124 bytes) or the 12-byte core header the colour table lies right after the
// header, and the picture file must be exactly the one the same picture gives behind a 40-byte
// header; a header of a size the format does not define is refused before anything is written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/converters/bmpconv_conversion.h"
#include "tests/converters/converter_process.h"
#include "tests/converters/picture_model.h"

namespace {

using converter_test::bmp_around;
using converter_test::Bytes;
using converter_test::convert_with_bmpconv;
using converter_test::field;
using converter_test::hand_made_bmp;
using converter_test::pixel_array;
using converter_test::put;
using converter_test::read_bytes;
using converter_test::run_program;
using converter_test::ScratchFolder;
using converter_test::with_info_header_size;
using converter_test::write_bytes;

const std::string kProgram = BMPCONV_PATH;
constexpr std::uint32_t kRle8 = 1;

// The same picture behind a 40-byte header and behind another: the same picture file, and the
// report the model gives (which differs in the pixel-data offset only).
void expect_same_picture_file(const Bytes& other_header, const Bytes& header_of_40) {
  ScratchFolder folder;
  const converter_test::Expected expected = convert_with_bmpconv(folder, header_of_40);
  ASSERT_EQ(expected.report, converter_test::model(header_of_40, "in.bmp", "out.pic").report);
  const converter_test::Expected converted = convert_with_bmpconv(folder, other_header);
  EXPECT_EQ(converted.report, converter_test::model(other_header, "in.bmp", "out.pic").report);
  EXPECT_TRUE(converted.file == expected.file) << "the picture files differ";
}

// A plain hand_made_bmp with its 40-byte header made the 12-byte core header: 16-bit width and
// height, the bit count at 24, the colour table's entries without their reserved byte.
Bytes with_core_header(const Bytes& bmp) {
  const std::uint32_t bits = field(bmp, 28, 2);
  const std::uint32_t colours = 1u << bits;
  const std::uint32_t offset = 26 + 3 * colours;
  Bytes core{'B', 'M'};
  put(core, 10, offset, 4);
  put(core, 14, 12, 4);
  put(core, 18, field(bmp, 18, 2), 2);
  put(core, 20, field(bmp, 22, 2), 2);
  put(core, 22, 1, 2);
  put(core, 24, bits, 2);
  for (std::uint32_t i = 0; i < colours; ++i) {
    for (std::uint32_t component = 0; component < 3; ++component)
      core.push_back(bmp[54 + 4 * i + component]);
  }
  core.insert(core.end(), bmp.begin() + field(bmp, 10, 4), bmp.end());
  put(core, 2, static_cast<std::uint32_t>(core.size()), 4);
  return core;
}

class BmpconvOnLargerInformationHeaders : public testing::TestWithParam<std::uint32_t> {};

TEST_P(BmpconvOnLargerInformationHeaders, GiveThePictureFileOfThe40ByteHeader) {
  for (int bits : {4, 8}) {
    const Bytes plain = hand_made_bmp(bits, 7, 3, SIZE_MAX);
    expect_same_picture_file(with_info_header_size(plain, GetParam()), plain);
  }
  // Rows from the bottom: 1 1 1 1, then 7 7 and two pixels the end of the picture leaves at 0.
  const Bytes coded = bmp_around(8, 4, 2, kRle8, {4, 1, 0, 0, 2, 7, 0, 1});
  const Bytes plain = bmp_around(8, 4, 2, 0, pixel_array(8, {{1, 1, 1, 1}, {7, 7, 0, 0}}));
  expect_same_picture_file(with_info_header_size(coded, GetParam()), plain);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BmpconvOnLargerInformationHeaders,
                         testing::Values(52u, 56u, 64u, 108u, 124u),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST(BmpconvOnCoreHeader, GivesThePictureFileOfThe40ByteHeader) {
  for (int bits : {4, 8}) {
    const Bytes plain = hand_made_bmp(bits, 9, 3, SIZE_MAX);
    expect_same_picture_file(with_core_header(plain), plain);
  }
}

// The masks of these headers belong to pictures of 16 bits and more; at 8 bits they are not a
// coding bmpconv reads.
TEST(BmpconvOnLargerInformationHeaders, BitFieldsAreRefusedKeepingNoNewFile) {
  ScratchFolder folder;
  for (std::uint32_t size : {52u, 56u, 108u, 124u}) {
    for (std::uint32_t compression : {3u, 6u}) {
      const Bytes bmp = with_info_header_size(bmp_around(8, 4, 2, compression, Bytes(8, 1)), size);
      write_bytes(folder / "in.bmp", bmp);
      const auto result = run_program(kProgram, {"in.bmp", "out.pic"}, folder.path());
      EXPECT_EQ(result.exit_status, 0);
      std::ostringstream offset;
      offset << std::hex << 14 + size + 1024;
      EXPECT_EQ(result.output,
                "\nTransform [in.bmp] to [out.pic]....\n\npic data offset:[0x" + offset.str() +
                    "]\n         colors:2**[0x8]\n\nYour file's pixels are compressed in a way "
                    "bmpconv cannot read (compression " +
                    std::to_string(compression) +
                    " at 8 bits per pixel): it reads plain pixels, RLE8 at 8 and RLE4 at 4 bits "
                    "per pixel.\n");
      EXPECT_FALSE(std::filesystem::exists(folder / "out.pic"));
    }
  }
}

std::string undefined_size_refusal(std::uint32_t size, const std::string& destination) {
  return "\nTransform [in.bmp] to [" + destination + "]....\n\nYour file's information header is " +
         std::to_string(size) +
         " bytes long, a size bmpconv cannot read: it reads headers of 12, 40, 52, 56, 64, 108 "
         "and 124 bytes.\n";
}

// Where such a header puts the colour table and the fields is not known: a guess could give a
// wrong picture.
TEST(BmpconvOnUndefinedInformationHeaders, AreRefusedKeepingAnyOldDestination) {
  ScratchFolder folder;
  write_bytes(folder / "old.pic", {9, 8, 7});
  for (std::uint32_t size : {0u, 16u, 39u, 41u, 100u, 125u, 0xFFFFFFFFu}) {
    Bytes bmp = hand_made_bmp(8, 4, 2, SIZE_MAX);
    put(bmp, 14, size, 4);
    write_bytes(folder / "in.bmp", bmp);
    for (const char* destination : {"out.pic", "old.pic"}) {
      const auto result = run_program(kProgram, {"in.bmp", destination}, folder.path());
      EXPECT_EQ(result.exit_status, 0);
      EXPECT_EQ(result.output, undefined_size_refusal(size, destination));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out.pic"));
    EXPECT_EQ(read_bytes(folder / "old.pic"), (Bytes{9, 8, 7}));
    EXPECT_EQ(converter_test::entries_in(folder.path()), 2u) << "a temporary file was left behind";
  }
}

TEST(BmpconvOnUndefinedInformationHeaders, InAFolderItCannotWriteKeepTheOldFile) {
  ScratchFolder scratch;
  converter_test::LockedFolder folder(scratch);
  Bytes bmp = hand_made_bmp(4, 8, 2, SIZE_MAX);
  put(bmp, 14, 64 + 1, 4);
  folder.put("in.bmp", bmp);
  folder.put("out.pic", {9, 8, 7});
  folder.lock();
  const auto run =
      converter_test::run_unprivileged(kProgram, {"in.bmp", "out.pic"}, folder / ".", kProgram);
  if (!run.result) GTEST_SKIP() << run.skip_reason;
  EXPECT_EQ(run.result->output, undefined_size_refusal(65, "out.pic"));
  EXPECT_EQ(read_bytes(folder / "out.pic"), (Bytes{9, 8, 7}));
}

}  // namespace
