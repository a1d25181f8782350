// The window's title as UTF-8 for the window manager. SDL hands X11 the title converted to the
// C library's locale, which is "C" in programs of this interface: the em dash of our titles
// came out as Latin-1 bytes and the UTF-8 property was missing.
#pragma once

#include <string>

struct SDL_Window;

namespace brix::display {

// Sets the title through SDL and, on X11, _NET_WM_NAME and WM_NAME as UTF8_STRING.
void set_window_title(SDL_Window* window, const std::string& utf8);

}  // namespace brix::display
