// The built-in classic drivers, and the calls that ask about drivers and modes without
// entering one: detectgraph and getmoderange.
#include "platform/graphics/classic_drivers.h"

#include <graphics.h>
#include "platform/graphics/brix256_driver.h"

namespace brix::gfx {
namespace {

// The adapter's modes, by the size they show.
enum Shown { k320x200, k640x400, k640x480, k800x600, k1024x768 };

// max_color is the highest colour number, not a count, so a four-colour mode has 3. The colours
// list stays empty for the modes with the EGA palette and for the 255 modes.
struct ClassicMode {
  const char* name;
  Shown shown;
  int max_color;
  std::vector<uint8_t> colours;
  bool ega_palette = false;
};

struct ClassicDriver {
  const char* file_name;
  int lowest_mode;
  std::vector<ClassicMode> modes;  // from mode 0; those below lowest_mode are placeholders
};

// The table is built on the first call and lives as long as the program, so callers may keep the
// reference. The colour lists stand before drivers because its initialisers copy them.
const ClassicDriver& table(int driver) {
  // The classic CGA palettes 0-3 and the two-colour modes' white on black.
  static const std::vector<uint8_t> kCga0 = {BLACK, LIGHTGREEN, LIGHTRED, YELLOW};
  static const std::vector<uint8_t> kCga1 = {BLACK, LIGHTCYAN, LIGHTMAGENTA, WHITE};
  static const std::vector<uint8_t> kCga2 = {BLACK, GREEN, RED, BROWN};
  static const std::vector<uint8_t> kCga3 = {BLACK, CYAN, MAGENTA, LIGHTGRAY};
  static const std::vector<uint8_t> kMono = {BLACK, WHITE};
  static const ClassicDriver drivers[] = {
      {"CGA",
       0,
       {{"CGAC0", k320x200, 3, kCga0},
        {"CGAC1", k320x200, 3, kCga1},
        {"CGAC2", k320x200, 3, kCga2},
        {"CGAC3", k320x200, 3, kCga3},
        {"CGAHI", k640x400, 1, kMono}}},
      {"CGA",
       0,
       {{"MCGAC0", k320x200, 3, kCga0},
        {"MCGAC1", k320x200, 3, kCga1},
        {"MCGAC2", k320x200, 3, kCga2},
        {"MCGAC3", k320x200, 3, kCga3},
        {"MCGAMED", k640x400, 1, kMono},
        {"MCGAHI", k640x480, 1, kMono}}},
      {"EGAVGA", 0, {{"EGALO", k640x400, 15, {}, true}, {"EGAHI", k640x400, 15, {}, true}}},
      {"EGAVGA", 0, {{"EGA64LO", k640x400, 15, {}, true}, {"EGA64HI", k640x400, 3, {}, true}}},
      {"EGAVGA",
       EGAMONOHI,
       {{"", k640x400, 1, kMono},
        {"", k640x400, 1, kMono},
        {"", k640x400, 1, kMono},
        {"EGAMONOHI", k640x400, 1, kMono}}},
      {"IBM8514", 0, {{"IBM8514LO", k640x480, 255, {}}, {"IBM8514HI", k1024x768, 255, {}}}},
      {"HERC", 0, {{"HERCMONOHI", k800x600, 1, kMono}}},
      {"ATT",
       0,
       {{"ATT400C0", k320x200, 3, kCga0},
        {"ATT400C1", k320x200, 3, kCga1},
        {"ATT400C2", k320x200, 3, kCga2},
        {"ATT400C3", k320x200, 3, kCga3},
        {"ATT400MED", k640x400, 1, kMono},
        {"ATT400HI", k640x400, 1, kMono}}},
      {"EGAVGA",
       0,
       {{"VGALO", k640x400, 15, {}, true},
        {"VGAMED", k640x400, 15, {}, true},
        {"VGAHI", k640x480, 15, {}, true}}},
      {"PC3270", 0, {{"PC3270HI", k800x600, 1, kMono}}},
  };
  // Rows follow the driver numbers from CGA up: VGA is 9, so it takes row 8, the one with VGALO,
  // VGAMED and VGAHI. The index is not checked here; callers must have established
  // is_classic_driver first.
  return drivers[driver - CGA];
}

}  // namespace

bool is_classic_driver(int driver) {
  return driver >= CGA && driver <= PC3270;
}

DriverInfo classic_driver(int driver) {
  const ClassicDriver& c = table(driver);
  const DriverInfo adapter = brix256_driver();
  DriverInfo d;
  d.name = c.file_name;
  d.lowest_mode = c.lowest_mode;
  d.default_palette = adapter.default_palette;
  for (const ClassicMode& m : c.modes) {
    // The Shown value is used as an index into the adapter's modes, so the enum and the list in
    // brix256_driver must keep the same order. VGALO has k640x400, which is 1, and so copies the
    // size and the 5000:6000 aspect of the second mode.
    ModeInfo mode = adapter.modes[static_cast<size_t>(m.shown)];
    // The classic name, then the size the mode shows: "VGALO 640 x 400".
    mode.name = std::string(m.name) + " " + mode.name;
    mode.max_color = m.max_color;
    mode.colours = m.colours;
    mode.ega_palette = m.ega_palette;
    // Placeholders are pushed too, so that a position in d.modes stays equal to the classic mode
    // number.
    d.modes.push_back(mode);
  }
  return d;
}

}  // namespace brix::gfx

using namespace brix::gfx;

void detectgraph(int* graphdriver, int* graphmode) {
  if (graphdriver != nullptr) *graphdriver = kDetectedDriver;
  if (graphmode != nullptr) *graphmode = kDetectedMode;
}

// Classic numbers are answered from the table even when no driver is loaded; other numbers need
// the loaded driver. If neither applies, both results stay -1.
void getmoderange(int graphdriver, int* lomode, int* himode) {
  const State& s = state();
  int low = -1, high = -1;
  if (is_classic_driver(graphdriver)) {
    const ClassicDriver& c = table(graphdriver);
    low = c.lowest_mode;
    // For EGAMONO the four entries give 3, which is also its lowest mode, so the range is the
    // single mode 3.
    high = static_cast<int>(c.modes.size()) - 1;
  } else if (s.driver_loaded && (graphdriver == CURRENT_DRIVER || graphdriver == s.driver_number)) {
    low = s.driver.lowest_mode;
    high = static_cast<int>(s.driver.modes.size()) - 1;
  }
  if (lomode != nullptr) *lomode = low;
  if (himode != nullptr) *himode = high;
}
