/*
 * Shows a Picture at its own size through the BGI calls. view_picture enters the screen once, then
 * loops: draw_picture copies the visible window to the screen, a key moves the window's corner,
 * and the corner is clamped before the next draw. The corner (left, top) is all that changes
 * between keys. draw_picture asks the graphics system for the screen's size, so
 * enter_picture_screen must have run first.
 */
#include "brixview/picture_view.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <graphics.h>

#include "brixview/viewer_keys.h"

namespace brixview {
namespace {

constexpr int kArrowStep = 32;

// The 6-bit intensity setrgbpalette takes, as the adapter's colour table holds it.
int six_bits(std::uint8_t intensity) {
  // Drops the low two bits: 255 becomes 63, and 3 becomes 0.
  return intensity >> 2;
}

}  // namespace

PictureScreen screen_for(const Picture& picture) {
  // Both sides must fit: 640 x 481 already takes the larger screen.
  if (picture.width <= 640 && picture.height <= 480) return {IBM8514, IBM8514LO, 640, 480};
  return {IBM8514, IBM8514HI, 1024, 768};
}

void enter_picture_screen(const Picture& picture) {
  PictureScreen screen = screen_for(picture);
  // initgraph takes pointers to driver and mode, hence the local copy.
  initgraph(&screen.driver, &screen.mode, "");
  for (int i = 0; i < picture.colours; ++i) {
    const brix::gfx::Rgb& c = picture.palette[static_cast<std::size_t>(i)];
    setrgbpalette(i, six_bits(c.r), six_bits(c.g), six_bits(c.b));
  }
}

void draw_picture(const Picture& picture, int left, int top) {
  const int screen_width = getmaxx() + 1;
  const int screen_height = getmaxy() + 1;
  const int width = std::min(picture.width, screen_width);
  const int height = std::min(picture.height, screen_height);
  // Without this return, an empty picture would put -1 into the image header below.
  if (width == 0 || height == 0) {
    setbkcolor(0);
    cleardevice();
    return;
  }
  // One image of the visible part: width - 1 and height - 1, then the rows.
  std::vector<std::uint8_t> image(4 + static_cast<std::size_t>(width) * height);
  // Low byte first: a width of 640 is stored as 639, the bytes 0x7F 0x02.
  image[0] = static_cast<std::uint8_t>(width - 1);
  image[1] = static_cast<std::uint8_t>((width - 1) >> 8);
  image[2] = static_cast<std::uint8_t>(height - 1);
  image[3] = static_cast<std::uint8_t>((height - 1) >> 8);
  for (int y = 0; y < height; ++y) {
    // row_indices does not check its range, so left + width and top + height must stay within the
    // picture.
    picture.row_indices(top + y, left, width,
                        image.data() + 4 + static_cast<std::size_t>(y) * width);
  }
  if (width < screen_width || height < screen_height) {
    setfillstyle(SOLID_FILL, 0);
    bar(0, 0, screen_width - 1, screen_height - 1);
  }
  putimage((screen_width - width) / 2, (screen_height - height) / 2, image.data(), COPY_PUT);
}

void view_picture(const Picture& picture) {
  enter_picture_screen(picture);
  const int screen_width = getmaxx() + 1;
  const int screen_height = getmaxy() + 1;
  // The furthest offset: 1200 pixels on a 1024-pixel screen give 176, and a picture that fits
  // gives 0, which pins it in place.
  const int most_left = std::max(0, picture.width - screen_width);
  const int most_top = std::max(0, picture.height - screen_height);
  int left = 0;
  int top = 0;
  for (;;) {
    draw_picture(picture, left, top);
    switch (read_viewer_key()) {
      case ViewerKey::quit:
        closegraph();
        return;
      case ViewerKey::up:
        top -= kArrowStep;
        break;
      case ViewerKey::down:
        top += kArrowStep;
        break;
      case ViewerKey::left:
        left -= kArrowStep;
        break;
      case ViewerKey::right:
        left += kArrowStep;
        break;
      case ViewerKey::page_up:
        top -= screen_height;
        break;
      case ViewerKey::page_down:
        top += screen_height;
        break;
      case ViewerKey::home:
        top = 0;
        break;
      case ViewerKey::end:
        top = most_top;
        break;
      case ViewerKey::other:
        break;
    }
    // The keys may overshoot either way; this brings the corner back before it is drawn.
    left = std::clamp(left, 0, most_left);
    top = std::clamp(top, 0, most_top);
  }
}

}  // namespace brixview
