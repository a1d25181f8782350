/*
 * Splits SDL keyboard input three ways: window_command picks out the keys the window keeps,
 * push_key queues keys that carry no text, and push_text queues typed characters. The window's
 * event handler asks window_command first. A key that also comes as text must yield nothing in
 * push_key, or the program would get it twice.
 */
#include "platform/display/window_keys.h"

#include <cstring>

#include "platform/console/font/pc_code_page.h"
#include "platform/console/font/utf8.h"
#include "platform/console/key_codes.h"

namespace brix::display {
namespace {

// Returns 0 for a key without an extended code, which sends push_key on to control_code.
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
      // SDL numbers F1 to F10 in a row, so F3 gives kF1 + 2; F11 and F12 have constants of their
      // own above.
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
  // Ctrl+A to Ctrl+Z become 1 to 26: Ctrl+C gives 'c' - 'a' + 1 = 3.
  if ((key.mod & KMOD_CTRL) && key.sym >= SDLK_a && key.sym <= SDLK_z) return key.sym - SDLK_a + 1;
  return 0;
}

}  // namespace

WindowCommand window_command(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0;
  if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER))
    return WindowCommand::kToggleFullscreen;
  if (alt && key.sym == SDLK_i) return WindowCommand::kToggleWholeMultiples;
  if (key.scancode == SDL_SCANCODE_PRINTSCREEN) return WindowCommand::kScreenshot;
  return WindowCommand::kNone;
}

void push_key(std::vector<console::Key>& keys, const SDL_Keysym& key) {
  if (const int scan = extended_scan(key.scancode)) {
    keys.push_back(console::extended_key(scan));
  } else if (const int code = control_code(key)) {
    keys.push_back(console::ascii_key(code));
  }
}

void push_text(std::vector<console::Key>& keys, const char* utf8) {
  const auto* p = reinterpret_cast<const uint8_t*>(utf8);
  const uint8_t* end = p + std::strlen(utf8);
  // One text may hold several characters. next_utf8 moves p on, and a code of 0 means there is
  // nothing to queue.
  while (p < end)
    if (const uint8_t code = console::pc_code_of(console::next_utf8(p, end)))
      keys.push_back(console::ascii_key(code));
}

}  // namespace brix::display
