// One picture with every frame of a mode: thumbnails scaled down so one-pixel lines stay, each seen
// through its own palette, in a grid with the frame's name under it and a title on top.
#pragma once

#include <string>
#include <vector>

#include "platform/console/vga_font.h"
#include "platform/graphics/state.h"
#include "platform/snapshot/rgb_image.h"

namespace brix::recorder {

class ContactSheet {
 public:
  // Thumbnails are 4:3 boxes of this width, as a monitor showed every mode and the text screen.
  static constexpr int kThumbWidth = 320;
  static constexpr int kThumbHeight = kThumbWidth * 3 / 4;
  static constexpr int kColumns = 6;

  explicit ContactSheet(std::string title) : title_(std::move(title)) {}

  void add(const std::string& caption, const gfx::Surface& surface, const gfx::Palette256& palette);
  size_t size() const { return thumbs_.size(); }

  // The whole sheet; captions and title in the font's glyphs.
  snapshot::RgbImage compose(const console::VgaFont& font) const;

 private:
  struct Thumb {
    std::string caption;
    snapshot::RgbImage picture;
  };
  std::string title_;
  std::vector<Thumb> thumbs_;
};

// Writes the sheet as an indexed PNG when it has at most 256 colours (it usually has: every
// screen ends in the mode's own palette), else as RGB. False on any failure.
bool write_sheet_png(const std::string& path, const snapshot::RgbImage& sheet);

}  // namespace brix::recorder
