// The recorder's parts that need no screens: the key schedule, golden files, diffs, contact
// sheets, the work queue and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/snapshot/png_snapshot.h"
#include "tests/support/temp_folder.h"
#include "tools/recorder/cli_options.h"
#include "tools/recorder/contact_sheet.h"
#include "tools/recorder/frame_diff.h"
#include "tools/recorder/golden_files.h"
#include "tools/recorder/recording_display.h"
#include "tools/recorder/work_queue.h"

namespace {

using namespace brix::recorder;
namespace fs = std::filesystem;
using brix::gfx::Palette256;
using brix::gfx::Surface;
using brix::snapshot::RgbImage;

Surface surface_of(int w, int h, uint8_t fill = 0) {
  Surface s;
  s.resize(w, h);
  std::fill(s.pixels.begin(), s.pixels.end(), fill);
  return s;
}

// Entry i is the grey of level i, so a pixel's index is also its brightness, and the diff test can
// work out expected colours from indices.
Palette256 grey_palette() {
  Palette256 p{};
  for (int i = 0; i < 256; ++i) p[i] = {uint8_t(i), uint8_t(i), uint8_t(i)};
  return p;
}

// Built on first use and kept until the program ends, so it outlives every display and sheet that
// is given it.
const brix::console::VgaFont& vga_font() {
  static const brix::console::VgaFont font;
  return font;
}

// What the tests keep of a frame: plain copies, so nothing refers to the frame once the callback
// has returned.
struct Seen {
  int width, height;
  bool text_mode;
};

// With 3 polls set, the first three answers are false and the fourth is true, and it stays true
// until read_key takes the key. The whole loop gives one frame however often it polled, and
// reading the key starts the count again from zero.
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
  // A wait for a key without any polling records its own frame, so five reads make five.
  EXPECT_EQ(frames, 5);
  d.wait(70);
  d.wait(1000000);  // a real sleep here would stall the test for minutes
  // The sum of the two waits, 70 and 1000000: the clock starts at 0 and the five reads before
  // added nothing to it.
  EXPECT_EQ(d.clock_ms(), 1000070);
}

TEST(RecordingDisplay, InTextModeTheFrameIsTheTextScreenInTheVgaFont) {
  std::vector<Seen> seen;
  uint32_t ink = 0;
  RecordingDisplay d(
      [&](const ScreenFrame& f) {
        seen.push_back({f.surface.width, f.surface.height, f.text_mode});
        // The condition counts as 0 or 1, so ink grows by one for each pixel whose index is not 0
        // and whose palette colour has some red.
        for (uint8_t p : f.surface.pixels) ink += p != 0 && f.palette[p].r != 0;
      },
      vga_font());
  // The order matters: the text goes to the screen after text mode is entered, the first read_key
  // records that screen, and graphics_entered must come before the second one for it to record
  // graphics again.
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

TEST(GoldenFiles, EachModeHasAFolderOfPngFramesAndAMissingFolderHasNone) {
  const brix::test::TempFolder temp("brix-recorder-golden");
  const std::string dir = temp.path().string();
  EXPECT_EQ(golden_frame_path(dir, 2, "mode2-04-ColorDemo-1"),
            dir + "/mode2/mode2-04-ColorDemo-1.png");
  std::string error;
  // The optional tells failure from emptiness: a missing folder gives an empty set, not an empty
  // optional.
  auto names = golden_frame_names(dir, 2, error);
  ASSERT_TRUE(names) << error;
  EXPECT_TRUE(names->empty()) << "no folder yet: no goldens, not an error";

  // The files hold just an x, so names are listed without being decoded as pictures. Left out are
  // notes.txt, for its extension, and folder.png, for being a directory. The names come back
  // without .png, in a set, so the order of creation does not show.
  fs::create_directories(golden_mode_dir(dir, 2));
  for (const char* file : {"mode2-04-ColorDemo-1.png", "mode2-03-ReportStatus-1.png", "notes.txt"})
    std::ofstream(temp / "mode2" / file) << "x";
  fs::create_directories(temp / "mode2" / "folder.png");
  names = golden_frame_names(dir, 2, error);
  ASSERT_TRUE(names) << error;
  EXPECT_EQ(*names, (std::set<std::string>{"mode2-03-ReportStatus-1", "mode2-04-ColorDemo-1"}));
}

TEST(FrameDiff, MarksChangedIndicesAndChangedColoursAndReadsBackRecordedFrames) {
  const brix::test::TempFolder temp("brix-recorder-diff");
  const fs::path& dir = temp.path();
  Palette256 pal = grey_palette();
  Surface reference = surface_of(8, 4, 10);
  ASSERT_TRUE(brix::snapshot::write_png((dir / "ref.png").string(), reference, pal));
  IndexedFrame read;
  ASSERT_TRUE(read_indexed_png((dir / "ref.png").string(), read));
  EXPECT_EQ(read.surface.pixels, reference.pixels);
  EXPECT_EQ(read.palette, pal);

  EXPECT_TRUE(frames_match(reference, pal, read));
  Surface actual = reference;
  // Pixel 5 of an 8 pixel wide surface lies at x 5, y 0, which is where the picture is examined
  // below.
  actual.pixels[5] = 11;
  EXPECT_FALSE(frames_match(actual, pal, read));
  EXPECT_EQ(diff_frames(actual, pal, read).changed_pixels, 1);
  const FrameDiff d = diff_frames(actual, pal, read);
  EXPECT_EQ(d.picture.at(5, 0)[0], 0xFF);
  EXPECT_EQ(d.picture.at(5, 0)[1], 0);
  // The index 10 is grey level 10, dimmed to a third in whole numbers: 3.
  EXPECT_EQ(d.picture.at(4, 0)[0], 10 / 3) << "unchanged pixels dimmed";
  Palette256 recoloured = pal;
  recoloured[10] = {1, 2, 3};
  // All 8 x 4 pixels use entry 10, so recolouring that one entry changes the look of 32 pixels
  // although no index differs.
  EXPECT_EQ(diff_frames(reference, recoloured, read).changed_pixels, 32);
  EXPECT_EQ(diff_frames(reference, recoloured, read).changed_palette_entries, 1);
  Palette256 unused_entry = pal;
  // The opposite case: no pixel uses entry 200, so the count of changed pixels is 0, yet the
  // frames do not match. A caller that looked at the pixel count alone would miss it.
  unused_entry[200].b ^= 1;
  EXPECT_FALSE(frames_match(reference, unused_entry, read)) << "an entry no pixel uses counts";
  EXPECT_EQ(diff_frames(reference, unused_entry, read).changed_pixels, 0);
  EXPECT_EQ(diff_frames(reference, unused_entry, read).changed_palette_entries, 1);
  // Both surfaces hold 32 bytes of value 10, so comparing the pixel vectors alone would call them
  // equal; with different shapes every pixel counts as changed.
  EXPECT_FALSE(frames_match(surface_of(4, 8, 10), pal, read)) << "same pixels, other shape";
  EXPECT_EQ(diff_frames(surface_of(4, 8, 10), pal, read).changed_pixels, 32);
  EXPECT_FALSE(read_indexed_png((dir / "absent.png").string(), read));
}

struct ThumbCase {
  int width, height;
  brix::gfx::Rgb background, line;
};

// Where the pixels of one colour lie in the picture: their bounding box and count.
struct ColourBox {
  // The box starts inside out, so the first pixel found sets all four edges through min and max. A
  // colour that is absent leaves right below left, and the width computed from it is negative,
  // which fails the size checks.
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  long count = 0;
};

ColourBox find_colour(const RgbImage& img, const brix::gfx::Rgb& c) {
  ColourBox box;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.at(x, y);
      if (p[0] != c.r || p[1] != c.g || p[2] != c.b) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y), box.count + 1};
    }
  }
  return box;
}

bool is(const uint8_t* p, const brix::gfx::Rgb& c) {
  return p[0] == c.r && p[1] == c.g && p[2] == c.b;
}

// One-pixel lines at the frame's edges and through the middle on odd rows and columns, where
// sampling every other line at 2:1 loses them; dark on light as well as light on dark.
TEST(ContactSheet, ThumbnailsKeepOnePixelLinesInEveryModeAndShowTheirOwnPalettes) {
  const std::vector<ThumbCase> cases = {
      {640, 480, {0, 0, 0}, {255, 0, 0}},       {1024, 768, {0, 0, 0}, {255, 0, 0}},
      {800, 600, {0, 0, 0}, {255, 0, 0}},       {640, 400, {0, 0, 0}, {255, 0, 0}},
      {320, 200, {0, 0, 0}, {255, 0, 0}},       {640, 480, {255, 255, 255}, {0, 0, 40}},
      {1024, 768, {255, 255, 255}, {0, 0, 40}},
  };
  constexpr int kW = ContactSheet::kThumbWidth, kH = ContactSheet::kThumbHeight;
  for (const ThumbCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Surface frame = surface_of(c.width, c.height, 0);
    // Half of each size used here is even, so adding 1 gives an odd line: 640 x 480 has it at
    // column 321 and row 241.
    const int mid_x = c.width / 2 + 1, mid_y = c.height / 2 + 1;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if (x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1 || x == mid_x || y == mid_y)
          frame.row(y)[x] = 1;
    // Both thumbnails show the same frame and background; only colour 1 differs, so the colour of
    // a line tells which thumbnail it belongs to.
    Palette256 own{}, other{};
    own[0] = other[0] = c.background;
    own[1] = c.line;
    other[1] = {0, 200, 0};
    ContactSheet sheet("title");
    sheet.add("own", frame, own);
    sheet.add("other", frame, other);
    const RgbImage img = sheet.compose(vga_font());

    // The frame has lines along all four edges, so the box around the line colour is the whole
    // thumbnail. This finds its place without knowing the sheet's layout, and the checks below
    // count from its corner; they make sense only if the two ASSERTs hold.
    const ColourBox box = find_colour(img, c.line);
    ASSERT_EQ(box.right - box.left + 1, kW) << "one thumbnail in the line colour";
    ASSERT_EQ(box.bottom - box.top + 1, kH);
    EXPECT_EQ(find_colour(img, other[1]).right - find_colour(img, other[1]).left + 1, kW)
        << "the second thumbnail through its own palette";
    // Counts edge pixels that lost the line colour. Corners are looked at twice, which does not
    // matter when the expected count is 0.
    int edge_gaps = 0;
    for (int i = 0; i < kW; ++i)
      edge_gaps += !is(img.at(box.left + i, box.top), c.line) +
                   !is(img.at(box.left + i, box.bottom), c.line);
    for (int i = 0; i < kH; ++i)
      edge_gaps +=
          !is(img.at(box.left, box.top + i), c.line) + !is(img.at(box.right, box.top + i), c.line);
    EXPECT_EQ(edge_gaps, 0) << "the frame's edges show all round";
    // Any inner column or row that is in the line colour from end to end will do, so the test does
    // not fix where scaling puts the line. The outermost ones are left out, as the frame's edges
    // fill them anyway.
    bool mid_column = false, mid_row = false;
    for (int x = 1; x < kW - 1; ++x) {
      bool full = true;
      for (int y = 0; y < kH; ++y) full = full && is(img.at(box.left + x, box.top + y), c.line);
      mid_column = mid_column || full;
    }
    for (int y = 1; y < kH - 1; ++y) {
      bool full = true;
      for (int x = 0; x < kW; ++x) full = full && is(img.at(box.left + x, box.top + y), c.line);
      mid_row = mid_row || full;
    }
    EXPECT_TRUE(mid_column) << "the line at column " << mid_x;
    EXPECT_TRUE(mid_row) << "the line at row " << mid_y;
    // A point just inside the corner: keeping thin lines must not thicken them until they cover
    // the background.
    EXPECT_TRUE(is(img.at(box.left + 2, box.top + 2), c.background)) << "background stays";
  }
}

TEST(ContactSheet, WritesIndexedUpToTwoHundredFiftySixColoursAndRgbBeyond) {
  const brix::test::TempFolder temp("brix-recorder-sheet");
  const fs::path& dir = temp.path();
  RgbImage few;
  few.resize(16, 16);
  RgbImage many;
  many.resize(32, 32);
  for (int i = 0; i < 32 * 32; ++i) {
    // Red is i modulo 256 and green is i / 256, so pixel 300 gets red 44 and green 1, and no two
    // of the 1024 pixels share both values.
    many.rgb[i * 3] = uint8_t(i);
    many.rgb[i * 3 + 1] = uint8_t(i >> 8);
  }
  ASSERT_TRUE(write_sheet_png((dir / "few.png").string(), few));
  ASSERT_TRUE(write_sheet_png((dir / "many.png").string(), many));
  IndexedFrame read;
  EXPECT_TRUE(read_indexed_png((dir / "few.png").string(), read));
  EXPECT_FALSE(read_indexed_png((dir / "many.png").string(), read)) << "1024 colours: RGB";
  // Shows that the refusal above was about the format, since an absent file is refused as well.
  EXPECT_TRUE(fs::exists(dir / "many.png"));
}

TEST(WorkQueue, RunsEveryJobOnceWhateverTheNumberOfWorkers) {
  for (int workers : {0, 1, 4}) {
    std::vector<int> runs(200, 0);
    // Declared outside the block, like runs, because jobs still use both while the queue is being
    // destroyed. Many jobs raise started, so it is atomic; each element of runs belongs to one job
    // and can stay a plain int.
    std::atomic<int> started{0};
    {
      WorkQueue queue(workers, 3);
      for (int& r : runs)
        queue.submit([&r, &started] {
          ++r;
          ++started;
        });
      queue.drain();
      EXPECT_EQ(started.load(), 200) << workers << " workers: drain waits for all";
      // The queue takes work again after drain. Having drained first also means that no earlier
      // job still writes to these elements. i is captured by value because the loop goes on
      // changing it.
      for (int i = 0; i < 10; ++i) queue.submit([&runs, i] { runs[i] += 10; });
    }  // the queue runs what is left before it goes
    // The first ten elements got 1 and then 10, so 11; the other 190 stay at 1. A job run twice or
    // not at all would break one of the counts.
    EXPECT_EQ(std::count(runs.begin(), runs.begin() + 10, 11), 10) << workers << " workers";
    EXPECT_EQ(std::count(runs.begin() + 10, runs.end(), 1), 190) << workers << " workers";
  }
}

struct CliCase {
  std::vector<const char*> args;
  bool ok;
  // A part of the message expected on refusal; not looked at when ok is true.
  const char* error_part;
};

TEST(CommandLine, ParsesOptionsAndRefusesBadOnesClearly) {
  // Refused are a repeated mode, an empty entry after a comma, a word for a number, a value below
  // the range and one above it, and a missing value. Zero jobs is accepted, as the work queue also
  // runs without workers.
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
      {{"--jobs", "0"}, true, ""},
      {{"--jobs", "65"}, false, "--jobs"},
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
  // The modes keep the order they were given in; they are not sorted.
  EXPECT_EQ(o->record.modes, (std::vector<int>{2, 0}));
  EXPECT_TRUE(fs::path(o->out_dir).is_absolute()) << "fixed before the recorder changes folder";
  EXPECT_EQ(o->run_dir, "/run");
  // No --jobs was given, so the default applies, which must lie between 1 and 8 on any machine.
  EXPECT_EQ(o->jobs, default_jobs());
  EXPECT_GE(default_jobs(), 1);
  EXPECT_LE(default_jobs(), 8);
  const char* golden[] = {"brix-record", "--update-goldens", "g"};
  EXPECT_TRUE(parse_cli(3, golden, "/run", error)->out_dir.empty())
      << "goldens alone write no frames";
}

}  // namespace
