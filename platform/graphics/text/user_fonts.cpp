// installuserfont: a stroked font file of the program's own, known by the number it is given
// and read when a text style first asks for it.
#include <graphics.h>
#include "platform/graphics/state.h"

using namespace brix::gfx;

int installuserfont(const char* name) {
  std::vector<std::string>& fonts = context().user_fonts;
  if (name == nullptr || name[0] == 0) {
    set_error(grError);
    return grError;
  }
  for (size_t i = 0; i < fonts.size(); ++i)
    if (fonts[i] == name) return kFirstUserFont + static_cast<int>(i);
  if (fonts.size() >= static_cast<size_t>(kMaxUserFonts)) {
    set_error(grError);
    return grError;
  }
  fonts.emplace_back(name);
  return kFirstUserFont + static_cast<int>(fonts.size()) - 1;
}
