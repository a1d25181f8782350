/*
 * Runs the window's thread: SDL setup, the event loop, drawing and shutdown. A round of loop takes
 * tasks and a handed picture from link_, runs the tasks, handles events, draws front_ if it is new
 * or dirty_, and sleeps in wait_for_something. Keys and mouse events go back through link_, with
 * program_wake as the signal. The program's thread reaches this one through post and wake. When
 * the program stays away from the console, the loop copies the frame itself, and it ends the
 * process if a closed window is not noticed in time.
 */
#include "platform/display/window_loop.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/display/display_server_guard.h"
#include "platform/display/program_name.h"
#include "platform/display/screenshot.h"
#include "platform/display/window_keys.h"
#include "platform/display/window_scan_codes.h"
#include "platform/display/window_title.h"

namespace brix::display {
namespace {

// While the program is away, frames come at most this often.
constexpr int64_t kAwayFrameNs = 50'000'000;
// How long a closed window waits for the program to come to a console call and end itself.
constexpr int64_t kCloseGraceNs = 200'000'000;

// The largest whole multiple of the shape that fits most of the desktop; a fraction of it when
// even the plain size does not fit.
void fitted_size(int shape_width, int shape_height, int& width, int& height) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const double room_w = usable.w * 0.9, room_h = usable.h * 0.9;
  // On a 1920 x 1080 desktop the room is 1728 x 972, so a 640 x 480 shape gets min(2.7, 2.025),
  // rounded down to 2: a 1280 x 960 window.
  double scale = std::floor(std::min(room_w / shape_width, room_h / shape_height));
  if (scale < 1.0) scale = std::min(room_w / shape_width, room_h / shape_height);
  width = std::max(1, static_cast<int>(shape_width * scale));
  height = std::max(1, static_cast<int>(shape_height * scale));
}

int ms_from_ns(int64_t ns) {
  // Rounded up, so a sleep is not cut short: 1,500,000 ns gives 2 ms. The floor of 1 ms keeps the
  // loop from polling without a pause.
  return static_cast<int>(std::clamp<int64_t>((ns + 999999) / 1000000, 1, 1000000));
}

}  // namespace

WindowLoop::~WindowLoop() {
  if (!thread_.started()) return;
  if (thread_.here()) {
    {
      // Set under the lock because wait_for_something tests it there; otherwise the notify could
      // fall between that test and the sleep and be lost.
      const std::lock_guard hold(link_.lock);
      link_.stop = true;
    }
    wake();
  }
  thread_.join();
}

bool WindowLoop::start() {
  std::promise<bool> ready;
  std::future<bool> opened = ready.get_future();
  thread_.start([this, &ready] { run(ready); });
  if (opened.get()) return true;
  thread_.join();
  return false;
}

void WindowLoop::run(std::promise<bool>& ready) {
  if (!open_video()) {
    ready.set_value(false);
    return;
  }
  ready.set_value(true);
  loop();
  close_window();
  {
    // From here on wake() pushes no events. This must come before SDL_Quit, as the program's
    // thread may still call wake() while SDL shuts down.
    const std::lock_guard hold(wake_lock_);
    events_up_ = false;
  }
  tone_.set(0);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool WindowLoop::open_video() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C keeps its usual meaning
  // The frame is scaled here and handed to the window's own framebuffer: no renderer, so no
  // software OpenGL rasteriser and its threads where the machine has no graphics card.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  guard_display_server();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Only a display server counts: SDL may also offer the console (KMS) or a dummy screen.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr ||
      (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    refresh_interval_ms_ = std::max(1, 1000 / mode.refresh_rate);
  wake_event_ = SDL_RegisterEvents(1);
  const std::lock_guard hold(wake_lock_);
  events_up_ = wake_event_ != static_cast<uint32_t>(-1);
  return true;
}

void WindowLoop::post(std::function<void()> task) {
  {
    const std::lock_guard hold(link_.lock);
    link_.tasks.push_back(std::move(task));
  }
  wake();
}

void WindowLoop::wake() {
  // The loop sleeps on window_wake without a window and in SDL's event queue with one, so both are
  // signalled. wake_lock_ is held over the push so that run cannot close SDL between the test and
  // the push.
  link_.window_wake.notify_one();
  const std::lock_guard hold(wake_lock_);
  if (!events_up_) return;
  SDL_Event e{};
  e.type = wake_event_;
  SDL_PushEvent(&e);
}

void WindowLoop::loop() {
  bool woken = true;  // by an event, a task or a picture rather than by the clock
  for (;;) {
    // The tasks are moved out and run without the lock, so the program can queue more meanwhile
    // and a task that takes link_.lock itself does not hang.
    std::deque<std::function<void()>> tasks;
    bool fresh = false;
    {
      const std::lock_guard hold(link_.lock);
      if (link_.stop) return;
      tasks.swap(link_.tasks);
      if (link_.handed_fresh) {
        take_handed();
        link_.handed_fresh = false;
        fresh = true;
      }
    }
    for (auto& task : tasks) task();
    // A wake by the clock only looks whether the program is away: no pumping then.
    if (woken || !tasks.empty() || fresh) handle_events();
    if (fresh || dirty_) present();
    const int64_t now = monotonic_ns();
    show_while_away(now);
    end_if_close_not_taken(now);
    woken = wait_for_something(now);
  }
}

// The caller holds link_.lock. front_ is this thread's own copy, so drawing needs no lock and the
// program can hand over the next picture meanwhile.
void WindowLoop::take_handed() {
  const HandedPicture& h = link_.handed;
  // The pixels only when the program wrote new ones; the rest is small.
  if (front_.pixels_version != h.pixels_version || h.pixels_version == 0) {
    try {
      front_.picture.frame = h.picture.frame;
    } catch (const std::bad_alloc&) {
      front_ = HandedPicture{};  // no memory for the copy: the window keeps what it shows
      return;
    }
    front_.pixels_version = h.pixels_version;
  }
  front_.picture.palette = h.picture.palette;
  front_.picture.content_serial = h.picture.content_serial;
  front_.picture.palette_serial = h.picture.palette_serial;
  front_.picture.taken = true;
  front_.shape_width = h.shape_width;
  front_.shape_height = h.shape_height;
  front_.text = h.text;
}

bool WindowLoop::wait_for_something(int64_t now) {
  if (window_ == nullptr) {
    // Nothing to show and no events to pump until the program asks for something.
    std::unique_lock hold(link_.lock);
    link_.window_wake.wait(
        hold, [&] { return link_.stop || !link_.tasks.empty() || link_.handed_fresh; });
    return true;
  }
  {
    // A task or picture that came while the events were drained had its wake drained with them.
    const std::lock_guard hold(link_.lock);
    if (link_.stop || !link_.tasks.empty() || link_.handed_fresh) return true;
  }
  // Negative while the program waits in the display, 0 once it is away, otherwise the time until
  // it counts as away.
  int64_t timeout_ns = link_.away.ns_until_away(now);
  // Away, the sleep lasts until the next frame may be taken: with 30 ms to go, 30 ms.
  if (timeout_ns == 0) timeout_ns = std::max<int64_t>(1, next_away_frame_ns_ - now);
  if (closed_at_ns_ != 0 && !link_.close_taken.load()) {
    // A window closed 50 ms ago has 150 of its 200 ms left; the sleep is cut to that so
    // end_if_close_not_taken runs on time.
    const int64_t grace = std::max<int64_t>(1, closed_at_ns_ + kCloseGraceNs - now);
    timeout_ns = timeout_ns < 0 ? grace : std::min(timeout_ns, grace);
  }
  SDL_Event e;
  bool got = false;
  if (timeout_ns < 0) {
    // The program waits in the display and hands its frames itself: sleep until an event, a
    // task, a picture, or the program leaving its wait (AwayWatch::leave_wait) wakes us.
    link_.away.sleeping(true);
    // Looked at again after sleeping(true): had the program left its wait between the first look
    // and that call, it would have found nobody asleep and sent no wake.
    if (link_.away.ns_until_away(monotonic_ns()) < 0) got = SDL_WaitEvent(&e) != 0;
    link_.away.sleeping(false);
  } else {
    got = SDL_WaitEventTimeout(&e, ms_from_ns(timeout_ns)) != 0;
  }
  // The wait has taken this event off the queue, so it is handled here; returning true makes the
  // next round drain the rest.
  if (got) handle(e);
  return got;
}

void WindowLoop::handle_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  link_.keyboard_flags.store(bios_keyboard_flags(SDL_GetModState()));
}

bool WindowLoop::open_window(int width, int height, int shape_width, int shape_height) {
  const std::string title = program_name() + " \xE2\x80\x94 " + std::to_string(width) + " x " +
                            std::to_string(height) + " x 256";
  int window_w = 0, window_h = 0;
  fitted_size(shape_width, shape_height, window_w, window_h);
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               window_w, window_h, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) return false;
    set_window_title(window_, title);
    // Remembered so that handle can tell a resize asked for here from one made by the user, whose
    // size is then kept when the mode changes.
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
  return true;
}

void WindowLoop::close_window() {
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  staging_ = nullptr;
  window_ = nullptr;
  fullscreen_ = false;
  front_ = HandedPicture{};
  SDL_PumpEvents();
}

std::string WindowLoop::title() const {
  return window_ != nullptr ? SDL_GetWindowTitle(window_) : "";
}

void WindowLoop::show_pointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void WindowLoop::move_pointer(int x, int y) {
  if (window_ == nullptr || mapped_frame_width_ <= 0 || mapped_frame_height_ <= 0) return;
  // The centre of the frame pixel, so the next motion maps back to the same pixel.
  const auto along = [](int at, int start, int shown, int frame) {
    // Pixel 10 of a frame 320 wide, shown 640 wide from 0, gives (10 * 2 + 1) * 640 / 640 = 21,
    // and pointer_at turns 21 back into 21 * 320 / 640 = 10.
    return static_cast<int>(start + (int64_t{at} * 2 + 1) * shown / (int64_t{frame} * 2));
  };
  SDL_WarpMouseInWindow(window_, along(x, placement_.x, placement_.width, mapped_frame_width_),
                        along(y, placement_.y, placement_.height, mapped_frame_height_));
}

void WindowLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // One close can arrive both as a window event and as SDL_QUIT; the first counts, and a
      // repeat does not restart the grace time.
      if (closed_at_ns_ == 0) {
        closed_at_ns_ = monotonic_ns();
        {
          const std::lock_guard hold(link_.lock);
          link_.closed = true;
        }
        link_.program_wake.notify_one();
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        handle(quit);
        break;
      }
      if (e.window.event == SDL_WINDOWEVENT_RESIZED && !fullscreen_ &&
          (e.window.data1 != requested_width_ || e.window.data2 != requested_height_))
        user_sized_ = true;
      dirty_ = true;  // exposed, resized, shown: draw again
      break;
    case SDL_KEYDOWN:
      swallow_text_ = false;
      if (const WindowCommand c = window_command(e.key.keysym); c != WindowCommand::kNone) {
        swallow_text_ = true;
        // A held key repeats; acting on the first press alone keeps fullscreen from flipping back
        // and forth.
        if (e.key.repeat == 0) command(c);
      } else {
        {
          const std::lock_guard hold(link_.lock);
          push_key(link_.keys, e.key.keysym);
          if (link_.scan_codes_wanted.load())
            append_scan_code(e.key.keysym.scancode, false, link_.scan_codes);
        }
        link_.program_wake.notify_one();
      }
      break;
    case SDL_KEYUP:
      if (link_.scan_codes_wanted.load()) {
        {
          const std::lock_guard hold(link_.lock);
          append_scan_code(e.key.keysym.scancode, true, link_.scan_codes);
        }
        link_.program_wake.notify_one();
      }
      break;
    case SDL_MOUSEMOTION:
      pointer_at(e.motion.x, e.motion.y, PointerEvent::Kind::kMove, -1);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
      pointer_at(
          e.button.x, e.button.y,
          e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::kPress : PointerEvent::Kind::kRelease,
          b);
      break;
    }
    case SDL_TEXTINPUT:
      if (swallow_text_) {
        swallow_text_ = false;
      } else {
        {
          const std::lock_guard hold(link_.lock);
          push_text(link_.keys, e.text.text);
        }
        link_.program_wake.notify_one();
      }
      break;
    default:
      break;
  }
}

void WindowLoop::pointer_at(int x, int y, PointerEvent::Kind kind, int button) {
  // Before the first drawing there is no placement to map to, and a shown width of 0 would divide
  // by zero.
  if (placement_.width <= 0 || placement_.height <= 0 || mapped_frame_width_ <= 0) return;
  const auto along = [](int at, int start, int shown, int frame) {
    // With the picture 1280 wide from 100 and a frame of 640, position 740 gives 640 * 640 / 1280
    // = 320; position 50, in the border, gives -25 and becomes 0.
    const int64_t p = (int64_t{at} - start) * frame / shown;
    return static_cast<int>(std::clamp<int64_t>(p, 0, frame - 1));
  };
  PointerEvent event;
  event.kind = kind;
  event.x = along(x, placement_.x, placement_.width, mapped_frame_width_);
  event.y = along(y, placement_.y, placement_.height, mapped_frame_height_);
  event.frame_width = mapped_frame_width_;
  event.frame_height = mapped_frame_height_;
  event.button = button;
  {
    const std::lock_guard hold(link_.lock);
    link_.pointer.push_back(event);
  }
  link_.program_wake.notify_one();
}

void WindowLoop::command(WindowCommand which) {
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
      const gfx::Surface& frame = front_.picture.frame;
      if (frame.width > 0 && frame.height > 0) save_screenshot(frame, front_.picture.palette);
      break;
    }
    case WindowCommand::kNone:
      break;
  }
  dirty_ = true;
}

void WindowLoop::present() {
  if (window_ == nullptr) return;
  const gfx::Surface& frame = front_.picture.frame;
  if (frame.width == 0 || frame.height == 0) return;
  // Another screen or size: nothing of the last picture may stay around the new one.
  if (front_.text != shown_text_ || frame.width != shown_width_ || frame.height != shown_height_)
    dirty_ = true;
  // Fetched for each drawing, since SDL makes the surface invalid when the window is resized.
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (out == nullptr) return;

  const bool whole = dirty_;
  SDL_Surface* target = out;
  // The picture is drawn as 32-bit pixels, so for a window of another depth it goes into staging_
  // first and the blit converts it.
  if (out->format->BytesPerPixel != 4) {
    if (staging_ == nullptr || staging_->w != out->w || staging_->h != out->h) {
      if (staging_ != nullptr) SDL_FreeSurface(staging_);
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, SDL_PIXELFORMAT_XRGB8888);
      if (staging_ == nullptr) return;
    }
    target = staging_;
  }
  draw_into(target, whole);
  if (target != out) SDL_BlitSurface(target, nullptr, out, nullptr);
  // With the borders unchanged, sending the picture's rectangle is enough; a blit from staging_
  // writes the full surface, so that is updated whole.
  if (whole || target != out) {
    SDL_UpdateWindowSurface(window_);
  } else {
    const SDL_Rect r{placement_.x, placement_.y, placement_.width, placement_.height};
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
  }
  // The early returns above leave dirty_ as it was, so a redraw that could not be done is tried
  // again in a later round.
  dirty_ = false;
  shown_text_ = front_.text;
  shown_width_ = frame.width;
  shown_height_ = frame.height;
  link_.frames_presented.fetch_add(1);
}

void WindowLoop::draw_into(SDL_Surface* out, bool whole) {
  const gfx::Surface& frame = front_.picture.frame;
  const Placement place = place_picture(frame.width, front_.shape_width, front_.shape_height,
                                        out->w, out->h, whole_multiples_);
  // The pixel maps are worked out again only when a size or the place changes. pointer_at uses the
  // same placement, so the mouse lands on the frame pixel drawn under it.
  if (place != placement_ || frame.width != mapped_frame_width_ ||
      frame.height != mapped_frame_height_) {
    columns_ = spread_pixels(frame.width, place.width);
    rows_ = spread_pixels(frame.height, place.height);
    placement_ = place;
    mapped_frame_width_ = frame.width;
    mapped_frame_height_ = frame.height;
  }
  // 256 colours into the window's format: cheaper than telling whether they changed.
  for (size_t i = 0; i < table_.size(); ++i) {
    const gfx::Rgb& c = front_.picture.palette[i];
    table_[i] = SDL_MapRGB(out->format, c.r, c.g, c.b);
  }
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
  if (whole) SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  scale_frame(frame, table_.data(), placement_, columns_, rows_, out->pixels,
              static_cast<size_t>(out->pitch));
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
}

void WindowLoop::show_while_away(int64_t now) {
  if (window_ == nullptr || front_.text || !front_.picture.taken) return;
  if (link_.away.ns_until_away(now) != 0 || now < next_away_frame_ns_) return;
  next_away_frame_ns_ = now + kAwayFrameNs;
  if (front_.picture.take_visible(now)) {
    // These pixels come from no handed version; 0 makes take_handed copy the pixels of the next
    // handed picture even if their version is the one held before.
    front_.pixels_version = 0;
    present();
  }
}

void WindowLoop::end_if_close_not_taken(int64_t now) {
  if (closed_at_ns_ == 0 || link_.close_taken.load() || now - closed_at_ns_ < kCloseGraceNs) return;
  // Away from the console (blocked in getchar, say): the program would never see it.
  close_window();
  // The blocked thread may hold stdout's lock, and fflush would then wait for it, so output is
  // flushed only if the lock is free. _exit runs no exit handlers or destructors, which could
  // otherwise meet the program's thread still at work.
  if (ftrylockfile(stdout) == 0) {
    std::fflush(stdout);
    funlockfile(stdout);
  }
  ::_exit(1);
}

}  // namespace brix::display
