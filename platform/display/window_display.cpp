#include "platform/display/window_display.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <graphics.h>
#include "platform/console/key_codes.h"
#include "platform/display/display_server_guard.h"
#include "platform/display/program_name.h"
#include "platform/display/screenshot.h"
#include "platform/display/window_keys.h"
#include "platform/display/window_scan_codes.h"
#include "platform/display/window_title.h"
#include "platform/graphics/pages.h"

namespace brix::display {
namespace {

// A blocked getch with nothing to show wakes this often even without events.
constexpr int kIdleWaitMs = 1000;

// The largest whole multiple of the shape that fits most of the desktop; a fraction of it when
// even the plain size does not fit.
void fitted_size(int shape_width, int shape_height, int& width, int& height) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double room_w = usable.w * 0.9, room_h = usable.h * 0.9;
  double scale = std::floor(std::min(room_w / shape_width, room_h / shape_height));
  if (scale < 1.0) scale = std::min(room_w / shape_width, room_h / shape_height);
  width = std::max(1, static_cast<int>(shape_width * scale));
  height = std::max(1, static_cast<int>(shape_height * scale));
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::open() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C keeps its usual meaning
  // The frame is scaled here and handed to the window's own framebuffer: no renderer, so no
  // software OpenGL rasteriser and its threads where the machine has no graphics card.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  guard_display_server();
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

void WindowDisplay::open_window(int width, int height) {
  const std::string title = program_name() + " \xE2\x80\x94 " + std::to_string(width) + " x " +
                            std::to_string(height) + " x 256";
  int window_w = 0, window_h = 0;
  fitted_size(shape_width_, shape_height_, window_w, window_h);
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               window_w, window_h, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return;
    set_window_title(window_, title);
    requested_width_ = window_w;
    requested_height_ = window_h;
  } else {
    set_window_title(window_, title);
    if (!user_sized_ && !fullscreen_ &&
        (window_w != requested_width_ || window_h != requested_height_)) {
      requested_width_ = window_w;
      requested_height_ = window_h;
      SDL_SetWindowSize(window_, window_w, window_h);
    }
  }
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  dirty_ = true;
}

void WindowDisplay::close_window() {
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  staging_ = nullptr;
  window_ = nullptr;
  table_format_ = 0;
  fullscreen_ = false;
}

void WindowDisplay::graphics_entered(int mode) {
  Display::graphics_entered(mode);
  const gfx::Surface& frame = gfx::visible_frame();
  const int w = std::max(1, frame.width), h = std::max(1, frame.height);
  shape_width_ = w;
  shape_height_ = shaped_height(mode);
  open_window(w, h);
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
  handle_events();
  present();
}

void WindowDisplay::stdout_text_drawn(bool prompt) {
  if (window_ == nullptr) return;
  handle_events();
  if (picture_pending() && (prompt || pacer_.due())) present();
}

void WindowDisplay::handle_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void WindowDisplay::wait_events(int timeout_ms) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeout_ms < 0 ? kIdleWaitMs : std::max(1, timeout_ms))) handle(e);
  handle_events();
}

void WindowDisplay::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      end_program();
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) end_program();
      if (e.window.event == SDL_WINDOWEVENT_RESIZED && !fullscreen_ &&
          (e.window.data1 != requested_width_ || e.window.data2 != requested_height_))
        user_sized_ = true;
      dirty_ = true;  // exposed, resized, shown: draw again
      break;
    case SDL_KEYDOWN:
      swallow_text_ = false;
      if (const WindowCommand c = window_command(e.key.keysym); c != WindowCommand::kNone) {
        swallow_text_ = true;
        if (e.key.repeat == 0) command(c);
      } else {
        push_key(keys_, e.key.keysym);
        if (scan_codes_wanted_) append_scan_code(e.key.keysym.scancode, false, scan_codes_);
      }
      break;
    case SDL_KEYUP:
      if (scan_codes_wanted_) append_scan_code(e.key.keysym.scancode, true, scan_codes_);
      break;
    case SDL_MOUSEMOTION:
      pointer_at(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      pointer_at(e.button.x, e.button.y);
      const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        pointer_.pressed(b);
      } else {
        pointer_.released(b);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (swallow_text_) {
        swallow_text_ = false;
      } else {
        push_text(keys_, e.text.text);
      }
      break;
    default:
      break;
  }
}

void WindowDisplay::pointer_at(int x, int y) {
  if (placement_.width <= 0 || placement_.height <= 0 || mapped_frame_width_ <= 0) return;
  const auto along = [](int at, int start, int shown, int frame) {
    const int64_t p = (int64_t{at} - start) * frame / shown;
    return static_cast<int>(std::clamp<int64_t>(p, 0, frame - 1));
  };
  pointer_.frame_width = mapped_frame_width_;
  pointer_.frame_height = mapped_frame_height_;
  pointer_.moved_to(along(x, placement_.x, placement_.width, mapped_frame_width_),
                    along(y, placement_.y, placement_.height, mapped_frame_height_));
}

void WindowDisplay::take_scan_codes(std::vector<uint8_t>& out) {
  if (window_ == nullptr) {
    Display::take_scan_codes(out);  // keys from standard input until the window opens
    return;
  }
  keys_.take_recent();  // the window's keys come with their own codes
  out.insert(out.end(), scan_codes_.begin(), scan_codes_.end());
  scan_codes_.clear();
}

void WindowDisplay::want_scan_codes(bool wanted) {
  Display::want_scan_codes(wanted);
  scan_codes_wanted_ = wanted;
  if (!wanted) scan_codes_.clear();
}

void WindowDisplay::show_pointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void WindowDisplay::move_pointer(int x, int y) {
  pointer_.x = x;
  pointer_.y = y;
  if (window_ == nullptr || mapped_frame_width_ <= 0 || mapped_frame_height_ <= 0) return;
  // The centre of the frame pixel, so the next motion maps back to the same pixel.
  const auto along = [](int at, int start, int shown, int frame) {
    return static_cast<int>(start + (int64_t{at} * 2 + 1) * shown / (int64_t{frame} * 2));
  };
  SDL_WarpMouseInWindow(window_, along(x, placement_.x, placement_.width, mapped_frame_width_),
                        along(y, placement_.y, placement_.height, mapped_frame_height_));
}

unsigned WindowDisplay::keyboard_flags() const {
  return bios_keyboard_flags(SDL_GetModState());
}

void WindowDisplay::command(WindowCommand which) {
  if (window_ == nullptr) return;
  switch (which) {
    case WindowCommand::kToggleFullscreen:
      fullscreen_ = !fullscreen_;
      SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      break;
    case WindowCommand::kToggleWholeMultiples:
      whole_multiples_ = !whole_multiples_;
      break;
    case WindowCommand::kScreenshot: {
      const Shown what = shown();
      if (what.frame->width > 0 && what.frame->height > 0)
        save_screenshot(*what.frame, *what.palette);
      break;
    }
    case WindowCommand::kNone:
      break;
  }
  dirty_ = true;
}

void WindowDisplay::end_program() {
  // As ESC at a prompt: graphics is closed and the program ends with status 1. Every screen
  // ends this way, also the ones that take ESC as an ordinary key.
  closegraph();
  close_window();
  std::fflush(nullptr);
  std::exit(1);
}

bool WindowDisplay::picture_pending() const {
  if (window_ == nullptr) return false;
  if (dirty_ || text_mode_ != shown_text_mode_) return true;
  if (text_mode_) return text_screen_.serial() != shown_text_serial_;
  const gfx::State& s = gfx::state();
  return s.content_serial != shown_content_serial_ || s.palette_serial != shown_palette_serial_;
}

WindowDisplay::Shown WindowDisplay::shown() {
  const gfx::State& s = gfx::state();
  if (!text_mode_)
    return {&gfx::visible_frame(), &s.palette, s.palette_serial, shape_width_, shape_height_};
  if (text_surface_.width == 0 || text_screen_.serial() != shown_text_serial_) {
    render_text_screen(text_screen_, font_, text_surface_);
    text_palette_ = console::text_screen_palette(text_screen_);
  }
  // The text screen keeps the 4:3 shape too, as on a monitor; its palette changes with it.
  return {&text_surface_, &text_palette_, text_screen_.serial(), 4, 3};
}

void WindowDisplay::present() {
  if (!picture_pending()) return;
  const Shown what = shown();
  const gfx::State& s = gfx::state();
  shown_text_mode_ = text_mode_;
  shown_text_serial_ = text_screen_.serial();
  shown_content_serial_ = s.content_serial;
  shown_palette_serial_ = s.palette_serial;
  if (what.frame->width == 0 || what.frame->height == 0) return;
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (out == nullptr) return;

  const bool whole = dirty_;
  SDL_Surface* target = out;
  if (out->format->BytesPerPixel != 4) {
    if (staging_ == nullptr || staging_->w != out->w || staging_->h != out->h) {
      if (staging_ != nullptr) SDL_FreeSurface(staging_);
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, SDL_PIXELFORMAT_XRGB8888);
      if (staging_ == nullptr) return;
    }
    target = staging_;
  }
  draw_into(target, what, whole);
  if (target != out) SDL_BlitSurface(target, nullptr, out, nullptr);
  if (whole || target != out) {
    SDL_UpdateWindowSurface(window_);
  } else {
    const SDL_Rect r{placement_.x, placement_.y, placement_.width, placement_.height};
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
  }
  dirty_ = false;
  throttle_.frame_shown();
  ++frames_presented_;
}

void WindowDisplay::draw_into(SDL_Surface* out, const Shown& what, bool whole) {
  const Placement place = place_picture(what.frame->width, what.shape_width, what.shape_height,
                                        out->w, out->h, whole_multiples_);
  if (place != placement_ || what.frame->width != mapped_frame_width_ ||
      what.frame->height != mapped_frame_height_) {
    columns_ = spread_pixels(what.frame->width, place.width);
    rows_ = spread_pixels(what.frame->height, place.height);
    placement_ = place;
    mapped_frame_width_ = what.frame->width;
    mapped_frame_height_ = what.frame->height;
  }
  if (what.palette != table_palette_ || what.palette_serial != table_palette_serial_ ||
      out->format->format != table_format_) {
    for (size_t i = 0; i < table_.size(); ++i) {
      const gfx::Rgb& c = (*what.palette)[i];
      table_[i] = SDL_MapRGB(out->format, c.r, c.g, c.b);
    }
    table_palette_ = what.palette;
    table_palette_serial_ = what.palette_serial;
    table_format_ = out->format->format;
  }
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
  if (whole) SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  scale_frame(*what.frame, table_.data(), placement_, columns_, rows_, out->pixels,
              static_cast<size_t>(out->pitch));
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
}

bool WindowDisplay::key_waiting() {
  if (!keys_.empty()) return true;
  if (!throttle_.check_due()) return false;
  const PollThrottle::Rest rest =
      throttle_.rest_after_check(picture_pending(), gfx::state().content_serial);
  if (window_ == nullptr) {
    if (rest == PollThrottle::Rest::kNone && !throttle_.look_due()) return false;
    stdin_keys_.read(keys_, rest == PollThrottle::Rest::kNone ? 0 : pacer_.interval_ms());
    if (rest != PollThrottle::Rest::kNone) throttle_.rested();
    return !keys_.empty() || stdin_keys_.ended();
  }
  if (rest == PollThrottle::Rest::kNone && !throttle_.look_due()) return false;
  handle_events();
  if (picture_pending() && pacer_.due()) present();
  if (!keys_.empty()) return true;
  switch (rest) {
    case PollThrottle::Rest::kNone:
      break;
    case PollThrottle::Rest::kUntilFrame:
      wait_events(pacer_.ms_until_due());
      if (pacer_.due()) present();
      throttle_.rested();
      break;
    case PollThrottle::Rest::kUntilInput:
      wait_events(pacer_.interval_ms());
      throttle_.rested();
      break;
  }
  return !keys_.empty();
}

int WindowDisplay::read_key() {
  while (window_ == nullptr && keys_.empty()) {
    if (stdin_keys_.ended()) return console::kEscape;
    stdin_keys_.read(keys_, -1);
  }
  handle_events();
  while (keys_.empty()) {
    if (picture_pending() && pacer_.due()) present();
    wait_events(picture_pending() ? pacer_.ms_until_due() : -1);
  }
  return keys_.pop();
}

void WindowDisplay::wait(unsigned milliseconds) {
  const int64_t deadline = now_ms() + milliseconds;
  handle_events();
  if (picture_pending() && pacer_.due()) present();
  for (int64_t left = deadline - now_ms(); left > 0; left = deadline - now_ms()) {
    const int64_t step = picture_pending() ? std::min<int64_t>(left, pacer_.ms_until_due()) : left;
    wait_events(static_cast<int>(step));
    if (picture_pending() && pacer_.due()) present();
  }
}

}  // namespace brix::display
