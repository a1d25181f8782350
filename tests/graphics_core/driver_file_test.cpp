// The driver file: round trip, damage anywhere, and what initgraph reports for each failure.
#include <gtest/gtest.h>

#include <functional>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

using test::brix256_bytes;
using test::reseal;

// Encodes the built-in description and parses it back. This shows only that encoder and reader
// agree; the next test holds the sizes against numbers written out by hand.
TEST(DriverFile, RoundTripKeepsModesAndPalette) {
  const DriverInfo written = brix256_driver();
  const std::vector<uint8_t> bytes = encode_driver_file(written);
  const DriverFileResult read = parse_driver_file(bytes.data(), bytes.size());
  ASSERT_EQ(read.error, grOk);
  // Fatal, because the loop indexes the parsed modes by the number that were written.
  ASSERT_EQ(read.driver.modes.size(), 5u);
  for (size_t i = 0; i < written.modes.size(); ++i) {
    EXPECT_EQ(read.driver.modes[i].width, written.modes[i].width);
    EXPECT_EQ(read.driver.modes[i].height, written.modes[i].height);
    EXPECT_EQ(read.driver.modes[i].xasp, written.modes[i].xasp);
    EXPECT_EQ(read.driver.modes[i].yasp, written.modes[i].yasp);
    EXPECT_EQ(read.driver.modes[i].name, written.modes[i].name);
  }
  EXPECT_EQ(read.driver.default_palette, written.default_palette);
}

TEST(DriverFile, Brix256DescribesTheFiveModes) {
  const DriverInfo d = brix256_driver();
  const int sizes[5][2] = {{320, 200}, {640, 400}, {640, 480}, {800, 600}, {1024, 768}};
  ASSERT_EQ(d.modes.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(d.modes[i].width, sizes[i][0]);
    EXPECT_EQ(d.modes[i].height, sizes[i][1]);
    EXPECT_LE(d.modes[i].name.size(), 10u) << "the title card cuts names to 10";
    // Modes 0 and 1 are shown stretched to 4:3: their pixels are 5/6 as wide as tall.
    const bool stretched = i < 2;
    // Cross-multiplied to stay in whole numbers: xasp / yasp = 5 / 6 becomes xasp * 6 == yasp * 5.
    // For 320 by 200 on a 4:3 screen, a pixel is 4/320 wide and 3/200 tall, which is 0.0125 to
    // 0.015, or 5 to 6.
    EXPECT_EQ(d.modes[i].xasp * (stretched ? 6 : 1), d.modes[i].yasp * (stretched ? 5 : 1));
  }
}

// Encodes the parsed file again and compares all bytes, so a file left over from a different
// brix256_driver() fails here.
TEST(DriverFile, TheBuildWroteBrix256IntoTheRunDirectory) {
  const DriverFileResult read = load_driver_file(std::string(BRIX_RUN_DIR) + "/BRIX256.BGI");
  ASSERT_EQ(read.error, grOk);
  EXPECT_EQ(encode_driver_file(read.driver), brix256_bytes());
}

// Covers the header, the records, the palette and the checksum itself. Byte 8, the version, must
// also give grInvalidDriver here, because the checksum no longer fits; grInvalidVersion needs a
// resealed file, as in the error table below.
TEST(DriverFile, AnyFlippedByteIsRejected) {
  const std::vector<uint8_t> good = brix256_bytes();
  for (size_t at = 0; at < good.size(); ++at) {
    std::vector<uint8_t> bad = good;
    bad[at] ^= 0x41;
    EXPECT_EQ(parse_driver_file(bad.data(), bad.size()).error, grInvalidDriver) << "byte " << at;
  }
}

TEST(DriverFile, EveryTruncationAndAnyTrailingByteIsRejected) {
  std::vector<uint8_t> bytes = brix256_bytes();
  for (size_t size = 0; size < bytes.size(); ++size) {
    // A copy of exactly `size` bytes, so the sanitizer sees any read past the end.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
    EXPECT_EQ(parse_driver_file(cut.data(), cut.size()).error, grInvalidDriver) << size;
  }
  // The length must match exactly, so even one zero byte after a complete file is refused.
  bytes.push_back(0);
  EXPECT_EQ(parse_driver_file(bytes.data(), bytes.size()).error, grInvalidDriver);
}

// Damage behind a correct size field and checksum: the structure checks must catch it.
TEST(DriverFile, ResealedStructuralDamageIsRejected) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // The damage below relies on the layout: b[10] is the mode count, and mode records of 32 bytes
  // follow the header, with the width at offset 0, xasp at 4, yasp at 6 and a name field of 24
  // bytes at 8. Numbers are stored low byte first, so a width of 5000 (0x1388) is written as 0x88,
  // 0x13.
  const size_t mode0 = kDriverHeaderSize;
  const Case cases[] = {
      {"no modes", [](auto& b) { b[10] = 0; }},
      {"17 modes", [](auto& b) { b[10] = 17; }},
      {"mode count above the records", [](auto& b) { b[10] = 6; }},
      {"zero width", [=](auto& b) { b[mode0] = b[mode0 + 1] = 0; }},
      {"width 5000", [=](auto& b) { b[mode0] = 0x88, b[mode0 + 1] = 0x13; }},
      {"zero yasp", [=](auto& b) { b[mode0 + 6] = b[mode0 + 7] = 0; }},
      {"xasp above 16 bits signed", [=](auto& b) { b[mode0 + 5] = 0x80; }},
      {"pixel 5 times as wide as tall",
       [=](auto& b) { b[mode0 + 4] = 5, b[mode0 + 5] = 0, b[mode0 + 6] = 1, b[mode0 + 7] = 0; }},
      {"pixel 5 times as tall as wide",
       [=](auto& b) { b[mode0 + 4] = 1, b[mode0 + 5] = 0, b[mode0 + 6] = 5, b[mode0 + 7] = 0; }},
      {"empty name", [=](auto& b) { std::fill_n(b.begin() + mode0 + 8, 24, 0); }},
      {"unterminated name", [=](auto& b) { std::fill_n(b.begin() + mode0 + 8, 24, 'A'); }},
      {"bytes after the name", [=](auto& b) { b[mode0 + 8 + 23] = 'x'; }},
      {"control character in name", [=](auto& b) { b[mode0 + 8] = '\n'; }},
      {"record dropped", [](auto& b) { b.erase(b.begin() + 16, b.begin() + 48); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = brix256_bytes();
    c.damage(bytes);
    // Must come after the damage, since it works from the final length: "record dropped" leaves 32
    // bytes fewer, which changes the size field and moves the checksum.
    reseal(bytes);
    EXPECT_EQ(parse_driver_file(bytes.data(), bytes.size()).error, grInvalidDriver) << c.what;
  }
}

// An empty vector is the encoder's refusal. Each check starts from a new description, so only one
// thing is wrong at a time. The name has 33 characters, more than the 24 bytes of its field.
TEST(DriverFile, EncoderRefusesWhatTheReaderWouldReject) {
  DriverInfo d = brix256_driver();
  d.modes[2].name = "a name far too long for the field";
  EXPECT_TRUE(encode_driver_file(d).empty());
  d = brix256_driver();
  d.modes.clear();
  EXPECT_TRUE(encode_driver_file(d).empty());
  d = brix256_driver();
  d.modes[0].width = 0;
  EXPECT_TRUE(encode_driver_file(d).empty());
}

// What initgraph reports for each way the driver can fail to load.
TEST(DriverFile, InitgraphErrorTable) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;  // null: no file at all
    bool file_in_cwd_only;  // initgraph gets a path without the file, must retry without it
    int driver_offset;      // added to the installed number; a large negative makes it < 0
    int expected;
  };
  const Case cases[] = {
      {"valid", [](auto&) {}, false, 0, grOk},
      {"missing", nullptr, false, 0, grFileNotFound},
      {"bad magic", [](auto& b) { b[0] = 'X'; }, false, 0, grInvalidDriver},
      {"truncated", [](auto& b) { b.erase(b.end() - 100, b.end()); }, false, 0, grInvalidDriver},
      {"oversized", [](auto& b) { b.insert(b.end(), 70000 - b.size(), 0); }, false, 0,
       grInvalidDriver},
      {"bad checksum", [](auto& b) { b[500] ^= 1; }, false, 0, grInvalidDriver},
      {"other version", [](auto& b) { b[8] = 2, reseal(b); }, false, 0, grInvalidVersion},
      {"retry without path", [](auto&) {}, true, 0, grOk},
      {"negative driver", [](auto&) {}, false, -1000, grInvalidDriver},
      {"unknown driver number", [](auto&) {}, false, 5, grInvalidDriver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    brix::test::reset_graphics();
    test::ScratchDir dir;
    const std::string sub = dir.file("drivers");
    std::filesystem::create_directory(sub);
    // An empty std::function tests as false, so "missing" writes no file at all.
    if (c.damage) {
      std::vector<uint8_t> bytes = brix256_bytes();
      c.damage(bytes);
      // For "retry without path" the file lies in the working directory while initgraph is still
      // given the empty drivers folder, so only a second lookup can find it.
      const std::string where = c.file_in_cwd_only ? dir.path() : sub;
      ASSERT_TRUE(test::write_bytes(where + "/BRIX256.BGI", bytes));
    }
    dir.enter();
    // The offset is added after installing: -1000 gives a negative number, and 5 gives one past
    // the single driver registered since the reset.
    int driver = installuserdriver("BRIX256", test::kNoDetect) + c.driver_offset;
    int mode = 0;
    initgraph(&driver, &mode, sub.c_str());
    if (c.expected == grOk) {
      EXPECT_EQ(driver, kFirstUserDriver);
      EXPECT_TRUE(state().initialized);
    } else {
      EXPECT_EQ(driver, c.expected) << "initgraph puts the error in *driver";
      EXPECT_FALSE(state().initialized);
    }
    EXPECT_EQ(graphresult(), c.expected);
    // Reading the result clears it, so a second call must find grOk.
    EXPECT_EQ(graphresult(), grOk);
  }
}

TEST(DriverFile, EmptyPathLooksInTheWorkingDirectory) {
  brix::test::reset_graphics();
  test::ScratchDir dir;
  ASSERT_TRUE(write_driver_file(dir.file("BRIX256.BGI"), brix256_driver()));
  dir.enter();
  // Passes int16_t variables, where the other tests pass int, so that initgraph is also exercised
  // through 16-bit pointers.
  int16_t driver = static_cast<int16_t>(installuserdriver("BRIX256", test::kNoDetect));
  int16_t mode = 2;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 479);
}

}  // namespace
}  // namespace brix::gfx
