/*
 * Writes PNG files by two routes. A picture is unpacked row by row into a surface of its own size,
 * with no graphics mode involved. A text goes through the same drawing calls the viewer uses, on a
 * display held in memory, and each finished frame is saved.
 */
#include "brixview/png_export.h"

#include <memory>

#include <graphics.h>

#include "brixview/text_view.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "platform/snapshot/png_snapshot.h"

namespace brixview {

bool write_picture_png(const Picture& picture, const std::string& path) {
  brix::gfx::Surface surface;
  surface.resize(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    picture.row_indices(y, 0, picture.width, surface.row(y));
  }
  return brix::snapshot::write_png(path, surface, picture.palette);
}

// Both "out.png" and "out" give "out-1.png" for page 0. A name that is just ".png" counts as
// having no ending.
std::string page_png_name(const std::string& out, int page) {
  // Built by appending: GCC 12 warns falsely of overlapping copies in chains of operator+.
  const std::string ending = ".png";
  const bool has_ending = out.size() > ending.size() &&
                          out.compare(out.size() - ending.size(), ending.size(), ending) == 0;
  std::string name = has_ending ? out.substr(0, out.size() - ending.size()) : out;
  name += '-';
  name += std::to_string(page + 1);
  name += ending;
  return name;
}

bool write_text_pngs(const Text& text, const std::string& out) {
  // Drawn in memory only: no window or terminal is asked for.
  brix::display::set_active(std::make_unique<brix::display::HeadlessDisplay>("", false));
  enter_text_screen();
  bool written = true;
  // Stops at the first page that fails; pages already written stay, and closegraph still runs.
  for (int page = 0; page < text.pages() && written; ++page) {
    draw_text_page(text, page, 0);
    written = brix::snapshot::write_current_frame(page_png_name(out, page));
  }
  closegraph();
  return written;
}

}  // namespace brixview
