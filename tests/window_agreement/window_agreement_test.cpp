// BRIXDEMO in a window shows the pictures the recorder records. Under Xvfb (a screen large
// enough for mode 2 at 1:1), xdotool answers every prompt of modes 0 and 1, then walks through
// the first screens of mode 2; each window picture is compared with the recorder's frame seen
// through its palette. Screens that draw until a key comes are compared where they are fixed:
// the title, the top of the frame and its sides. So are the two bar charts after the saucer's
// flight: their colours come from the random sequence, which the flight advances once per move,
// and the window's flight lasts as long as the key takes to come.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>

#include "platform/snapshot/png_snapshot.h"
#include "tests/window_agreement/x_session.h"
#include "tools/recorder/frame_diff.h"

namespace {

namespace fs = std::filesystem;
using namespace window_test;
using brix::recorder::IndexedFrame;

constexpr int kKeyWaitsPerMode = 33;
constexpr int kTextHeight = 8;  // "H" in the frame's font 0 at size 1
constexpr int kSecondsPerScreen = 10;

// The screens compared, in the order of a pass: steps 2 to 17 of the mode loop.
const char* const kScreens[] = {
    "02-MyReportStatus", "03-ReportStatus", "04-ColorDemo",     "05-PaletteDemo",
    "06-PutPixelDemo",   "07-PutImageDemo", "08-Bar3DDemo",     "09-BarDemo",
    "10-RandomBars",     "11-ArcDemo",      "12-CircleDemo",    "13-PieDemo",
    "14-LineRelDemo",    "15-LineToDemo",   "16-LineStyleDemo", "17-UserLineStyleDemo"};
const std::set<std::string> kFixedPartsOnly = {"05-PaletteDemo", "07-PutImageDemo", "08-Bar3DDemo",
                                               "09-BarDemo",     "10-RandomBars",   "11-ArcDemo",
                                               "12-CircleDemo"};

struct Mismatch {
  long pixels = 0;
  int x = -1, y = -1;
  std::string why;
};

// The window against the frame: the window is the frame scaled by a whole factor, so its pixel
// (x * k, y * k) shows frame pixel (x, y).
Mismatch compare(const RgbShot& shot, const IndexedFrame& frame, bool fixed_parts_only) {
  Mismatch m;
  const int w = frame.surface.width, h = frame.surface.height;
  const int k = shot.width / w;
  if (k < 1 || shot.width != k * w || shot.height != k * h) {
    m.why = "window " + std::to_string(shot.width) + " x " + std::to_string(shot.height) +
            " is no whole multiple of the frame " + std::to_string(w) + " x " + std::to_string(h);
    m.pixels = 1;
    return m;
  }
  const int frame_top = kTextHeight + 12, frame_bottom = h - 1 - kTextHeight - 12;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (fixed_parts_only) {
        const bool title_or_top = y <= frame_top;
        const bool side = (x == 0 || x == w - 1) && y <= frame_bottom;
        if (!title_or_top && !side) continue;
      }
      const brix::gfx::Rgb& want = frame.palette[frame.surface.row(y)[x]];
      const uint8_t* got = &shot.rgb[(static_cast<size_t>(y) * k * shot.width + x * k) * 3];
      if (got[0] == want.r && got[1] == want.g && got[2] == want.b) continue;
      if (m.pixels++ == 0) {
        m.x = x;
        m.y = y;
      }
    }
  }
  return m;
}

void save_shot(const RgbShot& shot, const std::string& path) {
  brix::snapshot::RgbImage image;
  image.width = shot.width;
  image.height = shot.height;
  image.rgb = shot.rgb;
  brix::snapshot::write_rgb_png(path, image);
}

class WindowAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import", "timeout"})
      if (!on_path(tool))
        GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs xvfb, xdotool and "
                     << "imagemagick); the window test is skipped";
    char pattern[] = "/tmp/brix-window-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  std::string dir_;
};

TEST_F(WindowAgreement, FirstScreensOfModeTwoShowTheRecordedFrames) {
  // Larger than the mode, so the window shows it 1:1.
  XSession x("1280x1024x24", dir_ + "/xvfb.log");
  ASSERT_FALSE(x.display().empty()) << x.error();
  // Recorded while the window comes up and walks through modes 0 and 1. Few polls and moves
  // are enough: screens that draw until a key comes are only compared where they are fixed.
  std::future<CommandResult> recording =
      std::async(std::launch::async, run,
                 std::string("'") + BRIX_RECORD_EXE + "' --modes 2 --no-sheets --polls 20 " +
                     "--moves 4 --out '" + dir_ + "/frames'",
                 60);
  Child demo = start({BRIXDEMO_EXE}, BRIX_RUN_DIR, x.display(), dir_ + "/demo.log");
  ASSERT_GT(demo.pid(), 0) << "cannot start " << BRIXDEMO_EXE;
  const std::string window = x.find_window("BRIXDEMO", 20);
  ASSERT_FALSE(window.empty()) << "no BRIXDEMO window appeared on " << x.display();
  ASSERT_TRUE(x.focus(window));
  // Modes 0 and 1: every key wait answered, so the demo stops at the first prompt of mode 2.
  ASSERT_TRUE(x.press(std::vector<std::string>(2 * kKeyWaitsPerMode, "Return")));
  const CommandResult rec = recording.get();
  ASSERT_EQ(rec.status, 0) << rec.output;

  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    const std::string name = std::string("mode2-") + screen + "-1";
    IndexedFrame frame;
    ASSERT_TRUE(brix::recorder::read_indexed_png(dir_ + "/frames/" + name + ".png", frame));
    const bool fixed_parts_only = kFixedPartsOnly.count(screen) != 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsPerScreen);
    Mismatch m;
    RgbShot shot;
    // The demo draws while we look: take pictures until one agrees or time is up.
    do {
      ASSERT_TRUE(demo.running()) << "BRIXDEMO ended early; see " << dir_ << "/demo.log";
      shot = x.shoot(window, dir_ + "/shot.ppm");
      m = shot.width > 0 ? compare(shot, frame, fixed_parts_only) : Mismatch{1, -1, -1, "no shot"};
      if (m.pixels == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    if (m.pixels != 0) {
      const std::string saved = dir_ + "/window-" + name + ".png";
      if (shot.width > 0) save_shot(shot, saved);
      FAIL() << m.pixels << " pixels differ, the first at (" << m.x << ", " << m.y << ") " << m.why
             << "; window " << saved << ", frame " << dir_ << "/frames/" << name << ".png";
    }
    ASSERT_TRUE(x.press({"Return"}));
  }
  demo.stop();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

}  // namespace
