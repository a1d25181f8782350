#include "platform/display/display_server_guard.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/display/program_name.h"

namespace brix::display {
namespace {

// Made when the handlers are installed: the handlers themselves only write and leave.
char g_lost_line[160];
char g_error_line[160];

[[noreturn]] void leave(const char* line) {
  // Written in one call, unbuffered; _exit skips every exit handler, so nothing waits on the
  // dead connection and the program's own buffers are not flushed into a half-closed world.
  const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
  (void)written;
  ::_exit(1);
}

int on_connection_lost(::Display*) {
  leave(g_lost_line);
}

int on_protocol_error(::Display*, XErrorEvent*) {
  leave(g_error_line);
}

}  // namespace

void guard_display_server() {
  const std::string name = program_name();
  std::snprintf(g_lost_line, sizeof g_lost_line,
                "%s: the connection to the display server was lost\n", name.c_str());
  std::snprintf(g_error_line, sizeof g_error_line,
                "%s: the display server refused a request of the window\n", name.c_str());
  XSetIOErrorHandler(on_connection_lost);
  XSetErrorHandler(on_protocol_error);
}

}  // namespace brix::display
