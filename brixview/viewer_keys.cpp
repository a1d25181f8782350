/*
 * Turns what getch returns into a ViewerKey, so that callers need not know about key codes or
 * two-part keys.
 */
#include "brixview/viewer_keys.h"

#include <conio.h>

#include "platform/console/key_codes.h"

namespace brixview {

ViewerKey read_viewer_key() {
  namespace console = brix::console;
  const int key = getch();
  if (key == console::kEscape || key == 'q' || key == 'Q') return ViewerKey::quit;
  if (key == ' ') return ViewerKey::page_down;
  // The arrows and paging keys arrive as a 0 followed by a scan code.
  if (key != 0) return ViewerKey::other;
  // This second read must follow a 0: left unread, PgDn's usual scan code 81 would look like 'Q'
  // next time and quit.
  switch (getch()) {
    case console::kPageUp:
      return ViewerKey::page_up;
    case console::kPageDown:
      return ViewerKey::page_down;
    case console::kHome:
      return ViewerKey::home;
    case console::kEnd:
      return ViewerKey::end;
    case console::kUp:
      return ViewerKey::up;
    case console::kDown:
      return ViewerKey::down;
    case console::kLeft:
      return ViewerKey::left;
    case console::kRight:
      return ViewerKey::right;
    default:
      return ViewerKey::other;
  }
}

}  // namespace brixview
