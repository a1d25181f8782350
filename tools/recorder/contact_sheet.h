// One picture with every frame of a mode: thumbnails scaled down so one-pixel lines stay, each seen
// through its own palette, in a grid with the frame's name under it and a title on top.
#pragma once

#include <string>
#include <vector>

#include "platform/console/vga_font.h"
#include "platform/graphics/state.h"
#include "platform/snapshot/png_snapshot.h"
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
  // The same with the thumbnail made beforehand (make_thumbnail), as another thread may.
  void add(const std::string& caption, snapshot::RgbImage thumbnail);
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

// A frame scaled into a kThumbWidth x kThumbHeight box; of each block of pixels it shows the one
// that stands out most from the frame's background, so one-pixel lines and small text stay.
snapshot::RgbImage make_thumbnail(const gfx::Surface& surface, const gfx::Palette256& palette);

// Writes the sheet as an indexed PNG when it has at most 256 colours (it usually has: every
// screen ends in the mode's own palette), else as RGB. False on any failure.
bool write_sheet_png(const std::string& path, const snapshot::RgbImage& sheet,
                     const snapshot::PngCompression& compression = {});

}  // namespace brix::recorder
