// Driver table, entering and leaving graphics, and modes.
#include <cctype>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/classic_drivers.h"
#include "platform/graphics/driver_file.h"
#include "platform/graphics/pages.h"
#include "platform/graphics/regular_file.h"
#include "platform/graphics/state.h"

namespace brix::gfx {
namespace {

// Compares without regard to case. Both strings must end together, so "ega" matches "EGA" but not
// "EGAVGA".
bool same_name(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return i == a.size() && b[i] == 0;
}

// A driver name becomes a file name: 1-8 characters and nothing that leads elsewhere.
bool valid_driver_name(const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  size_t length = 0;
  for (; name[length] != 0; ++length) {
    const char c = name[length];
    // The length test runs when a ninth character is met, so eight characters pass and nine do
    // not. isgraph also turns away spaces and control characters.
    if (length == 8 || c == '/' || c == '\\' || c == '.' || c == ':' ||
        !std::isgraph(static_cast<unsigned char>(c)))
      return false;
  }
  return true;
}

// A driver's number is kFirstUserDriver plus its index here, and initgraph turns it back into that
// index, so entries must keep their places. Installing a known name returns the number it already
// has.
int install(const char* name, int (*detect)(), int16_t (*detect16)()) {
  std::vector<UserDriver>& drivers = context().user_drivers;
  if (!valid_driver_name(name)) {
    set_error(grError);
    return grError;
  }
  for (size_t i = 0; i < drivers.size(); ++i) {
    UserDriver& d = drivers[i];
    if (!same_name(d.name, name)) continue;
    // Both pointers are replaced together, so at most one is ever set. Installing again without a
    // detector keeps the earlier one.
    if (detect != nullptr || detect16 != nullptr) {
      d.detect = detect;
      d.detect16 = detect16;
    }
    return kFirstUserDriver + static_cast<int>(i);
  }
  // Checked only after the search, so a name already in a full table can still be installed again.
  if (drivers.size() >= static_cast<size_t>(kMaxUserDrivers)) {
    set_error(grError);
    return grError;
  }
  drivers.push_back(UserDriver{name, detect, detect16});
  return kFirstUserDriver + static_cast<int>(drivers.size()) - 1;
}

// A result of zero or more is the mode to enter; a negative one means no such adapter. A driver
// without a detector yields grError, so autodetection passes over it.
int run_detect(const UserDriver& d) {
  if (d.detect != nullptr) return d.detect();
  if (d.detect16 != nullptr) return d.detect16();
  return grError;
}

// The code goes both to graphresult and into the caller's driver variable; the mode variable is
// left as it was.
void fail(int* driver, int code) {
  set_error(code);
  *driver = code;
}

// The surface for a mode; false when the memory is not there.
bool make_surface(const ModeInfo& m) {
  // One hold covers dropping the pages and resizing, so a display thread that takes the lock never
  // meets a half-changed set of buffers.
  const std::lock_guard hold(frame_buffers_lock());
  // Spare pages have the old mode's size, and ensure_page sizes only empty ones, so they must go
  // before the surface changes.
  reset_pages();
  try {
    state().surface.resize(m.width, m.height);
    return true;
  } catch (const std::bad_alloc&) {
    state().surface.resize(0, 0);
    return false;
  }
}

// Called after make_surface has released the frame lock, so an observer may take that lock itself.
void notify_entered(int mode) {
  if (GraphicsObserver* o = observer()) o->graphics_entered(mode);
}

}  // namespace
}  // namespace brix::gfx

using namespace brix::gfx;

int installuserdriver(const char* name, int (*detect)()) {
  return install(name, detect, nullptr);
}

template <>
int installuserdriver<int16_t>(const char* name, int16_t (*detect)()) {
  return install(name, nullptr, detect);
}

// The driver number, file and mode are all checked before reset_session, so a refusal up to there
// leaves the earlier session's surface and settings in place.
void initgraph(int* driver, int* mode, const char* path) {
  State& s = state();
  const std::vector<UserDriver>& drivers = context().user_drivers;
  if (driver == nullptr || mode == nullptr) {
    set_error(grError);
    return;
  }
  // Cleared first, so an error that involves no driver file does not name one from an earlier
  // call.
  s.driver_file.clear();
  int number = *driver;
  int wanted_mode = *mode;
  if (number == DETECT) {
    // Detectors run in order of installation and the first to succeed wins. If the second returns
    // 1, number becomes kFirstUserDriver + 1 and mode 1 replaces the one the caller asked for.
    for (size_t i = 0; i < drivers.size() && number == DETECT; ++i) {
      const int found = run_detect(drivers[i]);
      if (found >= 0) {
        number = kFirstUserDriver + static_cast<int>(i);
        wanted_mode = found;
      }
    }
    if (number == DETECT) {  // the built-in adapter is always there
      number = kDetectedDriver;
      wanted_mode = kDetectedMode;
    }
  }
  const std::string dir = path != nullptr ? path : "";
  DriverFileResult loaded;
  std::string name;
  std::string file;                 // the driver file read, if any, named in error messages
  if (is_classic_driver(number)) {  // built in: the path only says where fonts are
    loaded.driver = classic_driver(number);
    name = loaded.driver.name;
  } else {
    const long index = static_cast<long>(number) - kFirstUserDriver;
    if (index < 0 || index >= static_cast<long>(drivers.size()))
      return fail(driver, grInvalidDriver);
    name = drivers[static_cast<size_t>(index)].name;
    file = name + ".BGI";
    s.driver_file = file;
    loaded = load_driver_file(join_path(dir, file));
    // Only a missing file leads to the second try without the folder; a file that is found but
    // cannot be used reports its own error.
    if (loaded.error == grFileNotFound && !dir.empty()) loaded = load_driver_file(file);
    if (loaded.error != grOk) return fail(driver, loaded.error);
  }
  // With lowest_mode 1 and three modes, 1 and 2 pass while 0 and 3 are refused.
  if (wanted_mode < loaded.driver.lowest_mode ||
      wanted_mode >= static_cast<int>(loaded.driver.modes.size()))
    return fail(driver, grInvalidMode);
  // Whatever an earlier session loaded or set goes; fonts load again from the new path.
  reset_session();
  s.driver_file = file;
  if (!make_surface(loaded.driver.modes[static_cast<size_t>(wanted_mode)]))
    return fail(driver, grNoLoadMem);

  // Moved only now, because make_surface above still needed the mode table in loaded.
  s.driver = std::move(loaded.driver);
  s.driver.name = name;
  s.driver_loaded = true;
  s.driver_number = number;
  s.driver_path = dir;
  s.mode = wanted_mode;
  s.initialized = true;
  s.text_mode = false;
  reset_drawing_state();
  set_error(grOk);
  *driver = number;
  *mode = wanted_mode;
  notify_entered(wanted_mode);
}

void initgraph(int16_t* driver, int16_t* mode, const char* path) {
  if (driver == nullptr || mode == nullptr) {
    set_error(grError);
    return;
  }
  // The int copies are written back even after a failure, so the error code reaches the caller's
  // 16-bit driver variable.
  int d = *driver, m = *mode;
  initgraph(&d, &m, path);
  *driver = static_cast<int16_t>(d);
  *mode = static_cast<int16_t>(m);
}

void setgraphmode(int mode) {
  State& s = state();
  if (!s.initialized) return set_error(grNoInitGraph);
  if (mode < s.driver.lowest_mode || mode >= static_cast<int>(s.driver.modes.size()))
    return set_error(grInvalidMode);
  if (!make_surface(s.driver.modes[static_cast<size_t>(mode)])) {
    // The old surface is gone too; fall back to the smallest picture of nothing.
    s.viewport = {0, 0, -1, -1, true};
    return set_error(grNoLoadMem);
  }
  s.mode = mode;
  s.text_mode = false;
  reset_drawing_state();
  notify_entered(mode);
}

int getgraphmode() {
  const State& s = state();
  if (!s.initialized) {
    set_error(grNoInitGraph);
    return grNoInitGraph;
  }
  // Mode numbers are never negative, so a caller can tell them from the error code returned above.
  return s.mode;
}

int getmaxmode() {
  const State& s = state();
  if (!s.initialized) {
    set_error(grNoInitGraph);
    return grNoInitGraph;
  }
  return static_cast<int>(s.driver.modes.size()) - 1;
}

void restorecrtmode() {
  State& s = state();
  if (!s.initialized) return set_error(grNoInitGraph);
  // Only the flag changes: the driver and mode stay, so getgraphmode still gives the number to
  // pass to setgraphmode for the way back.
  s.text_mode = true;
  if (GraphicsObserver* o = observer()) o->text_mode_entered();
}

void closegraph() {
  if (!state().initialized) return;
  // The surface, the fonts and every buffer are freed; only the driver table stays.
  reset_session();
  if (GraphicsObserver* o = observer()) o->graphics_closed();
}

void graphdefaults() {
  if (!state().initialized) return set_error(grNoInitGraph);
  reset_settings();
}
