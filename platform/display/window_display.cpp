#include "platform/display/window_display.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <graphics.h>
#include "platform/console/key_codes.h"

namespace brix::display {
namespace {

// Re-shows an unchanged frame this often, so a missed change notice never sticks.
constexpr int64_t kStaleFrameMs = 250;
// A blocked getch wakes this often even without events.
constexpr int kIdleWaitMs = 500;

int extended_scan(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_UP:
      return console::kUp;
    case SDL_SCANCODE_DOWN:
      return console::kDown;
    case SDL_SCANCODE_LEFT:
      return console::kLeft;
    case SDL_SCANCODE_RIGHT:
      return console::kRight;
    case SDL_SCANCODE_HOME:
      return console::kHome;
    case SDL_SCANCODE_END:
      return console::kEnd;
    case SDL_SCANCODE_PAGEUP:
      return console::kPageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return console::kPageDown;
    case SDL_SCANCODE_INSERT:
      return console::kInsert;
    case SDL_SCANCODE_DELETE:
      return console::kDelete;
    case SDL_SCANCODE_F11:
      return console::kF11;
    case SDL_SCANCODE_F12:
      return console::kF12;
    default:
      if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10)
        return console::kF1 + (sc - SDL_SCANCODE_F1);
      return 0;
  }
}

// Keys that give a control code rather than text.
int control_code(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return console::kEnter;
    case SDLK_ESCAPE:
      return console::kEscape;
    case SDLK_BACKSPACE:
      return console::kBackspace;
    case SDLK_TAB:
      return console::kTab;
    default:
      break;
  }
  if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) return key.sym - SDLK_a + 1;
  return 0;
}

// The PC character of a Unicode character, 0 if it has none.
int pc_code(uint32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return static_cast<int>(cp);
  for (int c = 0x80; c < 0x100; ++c)
    if (console::cp437_to_unicode(static_cast<uint8_t>(c)) == cp) return c;
  return 0;
}

void push_text(console::KeyQueue& keys, const char* utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p != 0) {
    uint32_t cp = *p++;
    int extra = cp < 0x80 ? 0 : cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : 1;
    if (extra > 0) cp &= 0x3Fu >> extra;
    for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) cp = (cp << 6) | (*p++ & 0x3F);
    if (const int code = pc_code(cp)) keys.push(console::ascii_key(code));
  }
}

// The largest whole multiple of the shown size that fits most of the desktop; a fraction of
// it when even the plain size does not fit.
void fitted_size(int shown_width, int shown_height, int& width, int& height) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double room_w = usable.w * 0.9, room_h = usable.h * 0.9;
  double scale = std::floor(std::min(room_w / shown_width, room_h / shown_height));
  if (scale < 1.0) scale = std::min(room_w / shown_width, room_h / shown_height);
  width = std::max(1, static_cast<int>(shown_width * scale));
  height = std::max(1, static_cast<int>(shown_height * scale));
}

}  // namespace

std::string program_name() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  if (std::getline(comm, name) && !name.empty()) return name;
  return "brix";
}

std::unique_ptr<WindowDisplay> WindowDisplay::open() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C keeps its usual meaning
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Only a display server counts: SDL may also offer the console (KMS) or a dummy screen.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr ||
      (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<WindowDisplay> display(new WindowDisplay());
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    display->pacer_.set_interval(std::max(1, 1000 / mode.refresh_rate));
  return display;
}

WindowDisplay::WindowDisplay() : stdin_keys_(STDIN_FILENO) {}

WindowDisplay::~WindowDisplay() {
  close_window();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

std::string WindowDisplay::title() const {
  return window_ != nullptr ? SDL_GetWindowTitle(window_) : "";
}

void WindowDisplay::open_window(int width, int height, int shown_width, int shown_height) {
  const std::string title = program_name() + " \xE2\x80\x94 " + std::to_string(width) + " x " +
                            std::to_string(height) + " x 256";
  const bool new_shape = shown_width != shown_width_ || shown_height != shown_height_;
  shown_width_ = shown_width;
  shown_height_ = shown_height;
  int window_w = 0, window_h = 0;
  fitted_size(shown_width, shown_height, window_w, window_h);
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               window_w, window_h, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    SDL_SetWindowTitle(window_, title.c_str());
    if (new_shape) SDL_SetWindowSize(window_, window_w, window_h);
  }
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  dirty_ = true;
}

void WindowDisplay::close_window() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  texture_width_ = texture_height_ = 0;
  shown_width_ = shown_height_ = 0;
}

void WindowDisplay::graphics_entered(int mode) {
  Display::graphics_entered(mode);
  const gfx::State& s = gfx::state();
  const int w = std::max(1, s.surface.width), h = std::max(1, s.surface.height);
  open_window(w, h, w, shaped_height(mode));
  refresh();
}

void WindowDisplay::text_mode_entered() {
  Display::text_mode_entered();
  dirty_ = true;
  refresh();
}

void WindowDisplay::graphics_closed() {
  Display::graphics_closed();
  close_window();
  SDL_PumpEvents();
}

void WindowDisplay::refresh() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  present();
}

void WindowDisplay::service() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  if (pacer_.due()) present();
}

void WindowDisplay::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      end_program();
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) end_program();
      dirty_ = true;  // exposed, resized, shown: draw again
      break;
    case SDL_KEYDOWN:
      if (const int scan = extended_scan(e.key.keysym.scancode)) {
        keys_.push(console::extended_key(scan));
      } else if (const int code = control_code(e.key.keysym)) {
        keys_.push(console::ascii_key(code));
      }
      break;
    case SDL_TEXTINPUT:
      push_text(keys_, e.text.text);
      break;
    default:
      break;
  }
}

void WindowDisplay::end_program() {
  // As ESC at a prompt: graphics is closed and the program ends with status 1. Every screen
  // ends this way, also the ones that take ESC as an ordinary key.
  closegraph();
  close_window();
  std::fflush(nullptr);
  std::exit(1);
}

void WindowDisplay::present() {
  if (renderer_ == nullptr) return;
  const gfx::State& s = gfx::state();
  const gfx::Surface* frame = &s.surface;
  const gfx::Palette256* palette = &s.palette;
  uint32_t palette_serial = s.palette_serial;
  bool changed = false;
  if (text_mode_) {
    if (!font_tried_) {
      font_tried_ = true;
      if (!font_.load(console::VgaFont::kDefaultPath))
        std::fprintf(stderr, "text screen: cannot read the font %s\n",
                     console::VgaFont::kDefaultPath);
    }
    changed = text_screen_.serial() != shown_text_serial_ || text_surface_.width == 0;
    if (changed) {
      render_text_screen(text_screen_, font_, text_surface_);
      text_palette_ = console::text_screen_palette(text_screen_);
    }
    shown_text_serial_ = text_screen_.serial();
    frame = &text_surface_;
    palette = &text_palette_;
    palette_serial = 0;
  } else {
    changed =
        s.content_serial != shown_content_serial_ || s.palette_serial != shown_palette_serial_;
    shown_content_serial_ = s.content_serial;
    shown_palette_serial_ = s.palette_serial;
  }
  const int64_t now = coarse_now_ms();
  if (!changed && !dirty_ && now - last_present_ms_ < kStaleFrameMs) return;
  if (frame->width == 0 || frame->height == 0) return;
  if (palette != table_palette_ || palette_serial != table_palette_serial_ || changed) {
    table_ = make_argb_table(*palette);
    table_palette_ = palette;
    table_palette_serial_ = palette_serial;
  }
  if (texture_ == nullptr || texture_width_ != frame->width || texture_height_ != frame->height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 frame->width, frame->height);
    if (texture_ == nullptr) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    texture_width_ = frame->width;
    texture_height_ = frame->height;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  convert_frame(frame->pixels.data(), frame->width, frame->width, frame->height, table_, pixels,
                static_cast<size_t>(pitch));
  SDL_UnlockTexture(texture_);

  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  // The text screen keeps the 4:3 shape too, as on a monitor.
  const int shape_w = text_mode_ ? 4 : shown_width_, shape_h = text_mode_ ? 3 : shown_height_;
  SDL_Rect dest{0, 0, out_w, out_h};
  if (int64_t{out_w} * shape_h > int64_t{out_h} * shape_w) {
    dest.w = static_cast<int>(int64_t{out_h} * shape_w / shape_h);
    dest.x = (out_w - dest.w) / 2;
  } else {
    dest.h = static_cast<int>(int64_t{out_w} * shape_h / shape_w);
    dest.y = (out_h - dest.h) / 2;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
  dirty_ = false;
  last_present_ms_ = now;
  ++frames_presented_;
}

bool WindowDisplay::key_waiting() {
  if (!keys_.empty()) return true;
  if (window_ == nullptr) {
    if (pacer_.poll_due()) stdin_keys_.read(keys_, 0);
    return !keys_.empty() || stdin_keys_.ended();
  }
  if (pacer_.poll_due()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    present();
  }
  return !keys_.empty();
}

int WindowDisplay::read_key() {
  while (window_ == nullptr && keys_.empty()) {
    if (stdin_keys_.ended()) return console::kEscape;
    stdin_keys_.read(keys_, -1);
  }
  if (keys_.empty()) refresh();
  while (keys_.empty()) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kIdleWaitMs)) handle(e);
    refresh();
  }
  return keys_.pop();
}

void WindowDisplay::wait(unsigned milliseconds) {
  const int64_t deadline = now_ms() + milliseconds;
  service();
  for (int64_t left = deadline - now_ms(); left > 0; left = deadline - now_ms()) {
    SDL_Event e;
    const int64_t step = std::min<int64_t>(left, std::max(1, pacer_.ms_until_due()));
    if (SDL_WaitEventTimeout(&e, static_cast<int>(step))) handle(e);
    service();
  }
}

}  // namespace brix::display
