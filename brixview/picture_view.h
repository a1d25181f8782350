// A picture on the screen at its size in its palette, scrolled where it is larger.
#pragma once

#include "brixview/scrambled_files.h"

namespace brixview {

// The screen the picture is shown in: 640 x 480 when it fits, else 1024 x 768.
struct PictureScreen {
  int driver = 0;
  int mode = 0;
  int width = 0;
  int height = 0;
};
PictureScreen screen_for(const Picture& picture);

// Enters the picture's screen, sets its palette and draws it with its top left corner at
// (left, top) of the picture (a picture smaller than the screen is centred on colour 0).
void enter_picture_screen(const Picture& picture);
void draw_picture(const Picture& picture, int left, int top);

// Shows the picture until quit: arrows scroll by 32 pixels, PgUp and PgDn by a screen, Home
// and End to the top and the bottom. Leaves graphics at the end.
void view_picture(const Picture& picture);

}  // namespace brixview
