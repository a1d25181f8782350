// A small program for the window test: shows a picture in the window and answers keys, and
// compares a grab of the window with the frame the headless display would hold.
//   window_probe run DIR      shows the picture; writes DIR/frame<N>.ppm for each picture shown
//   window_probe compare GRAB.ppm FRAME.ppm
// Keys in the window: p changes the palette, t leaves graphics for the text screen, m enters
// the second mode, z the first, g draws and then waits for a line of standard input with
// getchar, away from the console; other keys are echoed.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <conio.h>
#include <graphics.h>
#include "platform/conio/graphics_stdout.h"
#include "platform/console/vga_font.h"
#include "platform/display/display.h"
#include "platform/display/palette_lut.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace gfx = brix::gfx;

namespace {

struct Rgb8 {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

bool read_ppm(const std::string& path, Rgb8& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> image.width >> image.height >> maxval;
  in.get();
  if (!in || magic != "P6" || maxval != 255 || image.width <= 0 || image.height <= 0) return false;
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  in.read(reinterpret_cast<char*>(image.rgb.data()),
          static_cast<std::streamsize>(image.rgb.size()));
  return static_cast<bool>(in);
}

// The frame as the headless display holds it, after the palette.
void write_frame(const std::string& path, const gfx::Surface& surface,
                 const gfx::Palette256& palette) {
  std::vector<uint32_t> argb(static_cast<size_t>(surface.width) * surface.height);
  brix::display::convert_frame(surface.pixels.data(), surface.width, surface.width, surface.height,
                               brix::display::make_argb_table(palette), argb.data(),
                               static_cast<size_t>(surface.width) * 4);
  std::ofstream out(path + ".tmp", std::ios::binary);
  out << "P6\n" << surface.width << " " << surface.height << "\n255\n";
  for (uint32_t p : argb) {
    const char c[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
    out.write(c, 3);
  }
  out.close();
  std::rename((path + ".tmp").c_str(), path.c_str());
}

// Every pixel differs from its neighbours, so any smoothing of the scaled picture shows.
void draw_pattern() {
  gfx::State& s = gfx::state();
  for (int y = 0; y < s.surface.height; ++y)
    for (int x = 0; x < s.surface.width; ++x)
      s.surface.row(y)[x] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
  ++s.content_serial;
}

void enter_mode(int mode) {
  setgraphmode(mode);
  draw_pattern();
}

// The text screen as the window should show it: its glyphs after the text palette.
void write_text_frame(const std::string& path) {
  const brix::console::VgaFont font;
  gfx::Surface text;
  brix::console::render_text_screen(brix::display::active().text_screen(), font, text);
  write_frame(path, text,
              brix::console::text_screen_palette(brix::display::active().text_screen()));
}

// What the test script reads, on standard output alone: in graphics printf would draw it on the
// picture, and in text mode console_printf on the text screen.
__attribute__((format(printf, 1, 2))) void say(const char* format, ...) {
  FILE* out = brix::conio::program_stdout();
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
  std::fflush(out);
}

int run(const std::string& dir) {
  brix::test::fresh_screen(160, 100);
  gfx::State& s = gfx::state();
  // Mode 0 has tall pixels (shown stretched to 4:3), mode 1 square ones.
  s.driver.modes = {gfx::ModeInfo{160, 100, 5, 6, "160 x 100"},
                    gfx::ModeInfo{200, 150, 10000, 10000, "200 x 150"}};
  int frame = 1;
  gfx::observer()->graphics_entered(0);
  draw_pattern();
  write_frame(dir + "/frame1.ppm", s.surface, s.palette);
  say("ready\n");
  for (;;) {
    const int c = getch();
    if (c == 'p') {
      for (int i = 0; i < 256; ++i)
        s.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(255 - i),
                                             static_cast<uint8_t>(i * 3),
                                             static_cast<uint8_t>(i ^ 0x5A)};
      ++s.palette_serial;
    } else if (c == 'm') {
      enter_mode(1);
    } else if (c == 'z') {
      enter_mode(0);
    } else if (c == 'g') {
      for (int y = 0; y < s.surface.height; ++y)
        for (int x = 0; x < s.surface.width; ++x)
          s.surface.row(y)[x] = static_cast<uint8_t>(255 - (x * 3 + y * 5) % 256);
      gfx::bump_serial(s.content_serial);
      write_frame(dir + "/frame" + std::to_string(++frame) + ".ppm", s.surface, s.palette);
      say("frame %d\n", frame);
      while (std::getchar() != '\n') {
      }
      say("line read\n");
      continue;
    } else if (c == 't') {
      restorecrtmode();
      console_printf("Now you are in text mode.\n\nPress any key to go back to graphics...");
      write_text_frame(dir + "/frame" + std::to_string(++frame) + ".ppm");
      say("\nframe %d\n", frame);  // the console text left the line open
      continue;
    } else {
      say("key %d\n", c);
      continue;
    }
    write_frame(dir + "/frame" + std::to_string(++frame) + ".ppm", s.surface, s.palette);
    say("frame %d\n", frame);
  }
}

// Samples the grab at the centre of every frame pixel's scaled area.
int compare(const std::string& grab_path, const std::string& frame_path) {
  Rgb8 grab, frame;
  if (!read_ppm(grab_path, grab) || !read_ppm(frame_path, frame)) {
    std::fprintf(stderr, "cannot read %s or %s\n", grab_path.c_str(), frame_path.c_str());
    return 2;
  }
  int wrong = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const int gx = static_cast<int>((x + 0.5) * grab.width / frame.width);
      const int gy = static_cast<int>((y + 0.5) * grab.height / frame.height);
      const uint8_t* g = &grab.rgb[(static_cast<size_t>(gy) * grab.width + gx) * 3];
      const uint8_t* f = &frame.rgb[(static_cast<size_t>(y) * frame.width + x) * 3];
      if (std::memcmp(g, f, 3) != 0 && wrong++ < 5)
        std::fprintf(stderr, "pixel (%d, %d): window %02x%02x%02x, frame %02x%02x%02x\n", x, y,
                     g[0], g[1], g[2], f[0], f[1], f[2]);
    }
  }
  if (wrong > 0)
    std::fprintf(stderr, "%d of %d pixels differ\n", wrong, frame.width * frame.height);
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "run") == 0) return run(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return compare(argv[2], argv[3]);
  std::fprintf(stderr, "usage: window_probe run DIR | compare GRAB.ppm FRAME.ppm\n");
  return 2;
}
