// The recorder's parts that need no screens: the key schedule, frame hashes, golden files,
// diffs, contact sheets and the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "cli_options.h"
#include "contact_sheet.h"
#include "frame_diff.h"
#include "frame_hash.h"
#include "golden_files.h"
#include "png_snapshot.h"
#include "recording_display.h"

namespace {

using namespace brix::recorder;
namespace fs = std::filesystem;
using brix::gfx::Palette256;
using brix::gfx::Surface;

Surface surface_of(int w, int h, uint8_t fill = 0) {
  Surface s;
  s.resize(w, h);
  std::fill(s.pixels.begin(), s.pixels.end(), fill);
  return s;
}

Palette256 grey_palette() {
  Palette256 p{};
  for (int i = 0; i < 256; ++i) p[i] = {uint8_t(i), uint8_t(i), uint8_t(i)};
  return p;
}

fs::path fresh_dir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("brix_recorder_test_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

const brix::console::VgaFont& vga_font() {
  static brix::console::VgaFont font = [] {
    brix::console::VgaFont f;
    f.load(brix::console::VgaFont::kDefaultPath);
    return f;
  }();
  return font;
}

struct Seen {
  int width, height;
  bool text_mode;
};

TEST(RecordingDisplay, LoopSeesItsKeyAfterTheSetPollsAndKeepsItUntilRead) {
  std::vector<Seen> seen;
  RecordingDisplay d(
      [&](const ScreenFrame& f) {
        seen.push_back({f.surface.width, f.surface.height, f.text_mode});
      },
      vga_font());
  d.set_polls_before_key(3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.key_waiting()) << "poll " << i;
  EXPECT_TRUE(d.key_waiting());
  EXPECT_TRUE(d.key_waiting()) << "kbhit never consumes the key";
  EXPECT_EQ(d.read_key(), 13);
  EXPECT_EQ(seen.size(), 1u);
  // The next loop counts afresh.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.key_waiting());
  EXPECT_TRUE(d.key_waiting());
}

TEST(RecordingDisplay, EveryKeyWaitIsAnsweredAtOnceWithEnterAndDelayOnlyAdvancesTheClock) {
  int frames = 0;
  RecordingDisplay d([&](const ScreenFrame&) { ++frames; }, vga_font());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.read_key(), RecordingDisplay::kAnswerKey);
  EXPECT_NE(RecordingDisplay::kAnswerKey, 27);
  EXPECT_EQ(frames, 5);
  d.wait(70);
  d.wait(1000000);  // a real sleep here would stall the test for minutes
  EXPECT_EQ(d.clock_ms(), 1000070);
}

TEST(RecordingDisplay, InTextModeTheFrameIsTheTextScreenInTheVgaFont) {
  ASSERT_TRUE(vga_font().loaded());
  std::vector<Seen> seen;
  uint32_t ink = 0;
  RecordingDisplay d(
      [&](const ScreenFrame& f) {
        seen.push_back({f.surface.width, f.surface.height, f.text_mode});
        for (uint8_t p : f.surface.pixels) ink += p != 0 && f.palette[p].r != 0;
      },
      vga_font());
  d.text_mode_entered();
  d.text_output("Now you are in text mode.");
  d.read_key();
  d.graphics_entered(0);
  d.read_key();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].text_mode);
  EXPECT_FALSE(seen[1].text_mode) << "back in graphics, the graphics frame";
  EXPECT_EQ(seen[0].width, 640);
  EXPECT_EQ(seen[0].height, 400);
  EXPECT_GT(ink, 100u) << "the printed line shows";
}

TEST(FrameHash, ChangesWithAPixelAPaletteEntryOrTheShape) {
  const Palette256 pal = grey_palette();
  const Surface base = surface_of(4, 6, 3);
  const uint64_t h = frame_hash(base, pal);
  EXPECT_EQ(h, frame_hash(base, pal)) << "deterministic";

  Surface pixel = base;
  pixel.pixels[23] = 4;
  Palette256 other = pal;
  other[200].b ^= 1;  // an entry no pixel uses still counts
  Surface turned = surface_of(6, 4, 3);
  EXPECT_NE(h, frame_hash(pixel, pal));
  EXPECT_NE(h, frame_hash(base, other));
  EXPECT_NE(h, frame_hash(turned, pal));
  EXPECT_EQ(hash_text(0x0123456789abcdefull), "0123456789abcdef");
  EXPECT_EQ(hash_text(1), "0000000000000001");
}

TEST(GoldenFiles, RoundTripAndCompareNamesChangedNewAndGoneFrames) {
  const fs::path dir = fresh_dir("golden");
  const std::string path = golden_path(dir.string(), 2);
  EXPECT_EQ(fs::path(path).filename(), "mode2.txt");
  const GoldenEntries written = {{"mode2-02-MyReportStatus-1", "00000000000000aa"},
                                 {"mode2-03-ReportStatus-1", "00000000000000bb"},
                                 {"mode2-04-ColorDemo-1", "00000000000000cc"}};
  ASSERT_TRUE(write_golden(path, 2, written));
  std::string error;
  auto read = read_golden(path, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, written);

  const GoldenEntries actual = {{"mode2-02-MyReportStatus-1", "00000000000000aa"},
                                {"mode2-03-ReportStatus-1", "00000000000000b0"},
                                {"mode2-05-PaletteDemo-1", "00000000000000dd"}};
  const auto d = compare_golden(written, actual);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].name, "mode2-03-ReportStatus-1");
  EXPECT_EQ(d[0].expected, "00000000000000bb");
  EXPECT_EQ(d[1].name, "mode2-05-PaletteDemo-1");
  EXPECT_TRUE(d[1].expected.empty()) << "new frame";
  EXPECT_EQ(d[2].name, "mode2-04-ColorDemo-1");
  EXPECT_TRUE(d[2].actual.empty()) << "gone frame";
  EXPECT_TRUE(compare_golden(written, written).empty());
}

TEST(GoldenFiles, MissingOrMalformedFilesAreErrorsNamingTheLine) {
  const fs::path dir = fresh_dir("golden_bad");
  std::string error;
  EXPECT_FALSE(read_golden((dir / "mode0.txt").string(), error));
  EXPECT_NE(error.find("mode0.txt"), std::string::npos);
  for (const char* bad : {"name\n", "name 123\n", "name 0123456789abcdef extra\n"}) {
    std::ofstream((dir / "bad.txt").string()) << "# comment\n" << bad;
    error.clear();
    EXPECT_FALSE(read_golden((dir / "bad.txt").string(), error)) << bad;
    EXPECT_NE(error.find(":2:"), std::string::npos) << error;
  }
}

TEST(FrameDiff, MarksChangedIndicesAndChangedColoursAndReadsBackRecordedFrames) {
  const fs::path dir = fresh_dir("diff");
  Palette256 pal = grey_palette();
  Surface reference = surface_of(8, 4, 10);
  ASSERT_TRUE(brix::snapshot::write_png((dir / "ref.png").string(), reference, pal));
  IndexedFrame read;
  ASSERT_TRUE(read_indexed_png((dir / "ref.png").string(), read));
  EXPECT_EQ(read.surface.pixels, reference.pixels);
  EXPECT_EQ(read.palette, pal);

  Surface actual = reference;
  actual.pixels[5] = 11;
  EXPECT_EQ(diff_frames(actual, pal, read).changed_pixels, 1);
  const FrameDiff d = diff_frames(actual, pal, read);
  EXPECT_EQ(d.picture.at(5, 0)[0], 0xFF);
  EXPECT_EQ(d.picture.at(5, 0)[1], 0);
  EXPECT_EQ(d.picture.at(4, 0)[0], 10 / 3) << "unchanged pixels dimmed";
  Palette256 recoloured = pal;
  recoloured[10] = {1, 2, 3};
  EXPECT_EQ(diff_frames(reference, recoloured, read).changed_pixels, 32);
  EXPECT_EQ(diff_frames(surface_of(4, 8, 10), pal, read).changed_pixels, 32);
  EXPECT_FALSE(read_indexed_png((dir / "absent.png").string(), read));
}

TEST(ContactSheet, ThumbnailsSampleNearestPixelsThroughTheirOwnPalettes) {
  Surface frame = surface_of(640, 480, 0);
  for (int y = 0; y < 480; ++y) frame.row(y)[320] = 1;  // even column: sampled at 2:1
  for (int y = 0; y < 480; ++y) frame.row(y)[321] = 2;  // odd column: dropped
  Palette256 red{}, blue{};
  red[1] = {255, 0, 0};
  blue[1] = {0, 0, 255};
  red[2] = blue[2] = {0, 255, 0};
  ContactSheet sheet("title");
  sheet.add("first", frame, red);
  sheet.add("second", frame, blue);
  const RgbImage img = sheet.compose(vga_font());
  // Find the two thumbnails' marked columns: one red, one blue, no green anywhere.
  int red_pixels = 0, blue_pixels = 0, green_pixels = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.at(x, y);
      red_pixels += p[0] == 255 && p[1] == 0 && p[2] == 0;
      blue_pixels += p[0] == 0 && p[1] == 0 && p[2] == 255;
      green_pixels += p[0] == 0 && p[1] == 255 && p[2] == 0;
    }
  }
  EXPECT_EQ(red_pixels, ContactSheet::kThumbHeight);
  EXPECT_EQ(blue_pixels, ContactSheet::kThumbHeight);
  EXPECT_EQ(green_pixels, 0);
}

TEST(ContactSheet, WritesIndexedUpToTwoHundredFiftySixColoursAndRgbBeyond) {
  const fs::path dir = fresh_dir("sheet");
  RgbImage few;
  few.resize(16, 16);
  RgbImage many;
  many.resize(32, 32);
  for (int i = 0; i < 32 * 32; ++i) {
    many.rgb[i * 3] = uint8_t(i);
    many.rgb[i * 3 + 1] = uint8_t(i >> 8);
  }
  ASSERT_TRUE(write_sheet_png((dir / "few.png").string(), few));
  ASSERT_TRUE(write_sheet_png((dir / "many.png").string(), many));
  IndexedFrame read;
  EXPECT_TRUE(read_indexed_png((dir / "few.png").string(), read));
  EXPECT_FALSE(read_indexed_png((dir / "many.png").string(), read)) << "1024 colours: RGB";
  EXPECT_TRUE(fs::exists(dir / "many.png"));
}

struct CliCase {
  std::vector<const char*> args;
  bool ok;
  const char* error_part;
};

TEST(CommandLine, ParsesOptionsAndRefusesBadOnesClearly) {
  const std::vector<CliCase> cases = {
      {{"--modes", "0,2", "--out", "x"}, true, ""},
      {{"--polls", "10", "--moves", "3"}, true, ""},
      {{"--modes", "0,0"}, false, "--modes"},
      {{"--modes", "2,"}, false, "--modes"},
      {{"--modes", "a"}, false, "--modes"},
      {{"--polls", "-1"}, false, "--polls"},
      {{"--polls"}, false, "needs a value"},
      {{"--frobnicate", "1"}, false, "unknown option"},
      {{"--update-goldens", "a", "--check-goldens", "b"}, false, "exclude"},
  };
  for (const CliCase& c : cases) {
    std::vector<const char*> argv = {"brix-record"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string error;
    const auto o = parse_cli(static_cast<int>(argv.size()), argv.data(), "/run", error);
    EXPECT_EQ(o.has_value(), c.ok) << c.args[0];
    if (!c.ok) {
      EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
    }
  }
  std::string error;
  const char* argv[] = {"brix-record", "--modes", "2,0", "--out", "rel"};
  const auto o = parse_cli(5, argv, "/run", error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->record.modes, (std::vector<int>{2, 0}));
  EXPECT_TRUE(fs::path(o->out_dir).is_absolute()) << "fixed before the recorder changes folder";
  EXPECT_EQ(o->run_dir, "/run");
  const char* golden[] = {"brix-record", "--update-goldens", "g"};
  EXPECT_TRUE(parse_cli(3, golden, "/run", error)->out_dir.empty())
      << "goldens alone write no frames";
}

}  // namespace
