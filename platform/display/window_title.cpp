/*
 * Titles a window through SDL first, then on X11 overwrites the four name properties with the raw
 * UTF-8 bytes, which SDL's own call would replace if it came later.
 */
#include "platform/display/window_title.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace brix::display {

void set_window_title(SDL_Window* window, const std::string& utf8) {
  SDL_SetWindowTitle(window, utf8.c_str());
  SDL_SysWMinfo info;
  // SDL reads this version to learn the struct's layout, and the query fails without it.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ::Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const int length = static_cast<int>(utf8.size());
  for (const Atom property :
       {XInternAtom(display, "_NET_WM_NAME", False), Atom{XA_WM_NAME},
        XInternAtom(display, "_NET_WM_ICON_NAME", False), Atom{XA_WM_ICON_NAME}})
    XChangeProperty(display, xwindow, property, utf8_string, 8, PropModeReplace, bytes, length);
  // Xlib only queues the property changes until a flush.
  XFlush(display);
}

}  // namespace brix::display
