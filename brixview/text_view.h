// A text on the screen page by page through its page index, with a status line.
#pragma once

#include "brixview/scrambled_files.h"

namespace brixview {

// Enters the text screen: 1024 x 768, font 0, whose 16 x 16 glyphs draw GB2312.
void enter_text_screen();

// Draws page (0-based) from its line first_line on, and the status line with the page number
// and count; returns the number of lines the page has.
int draw_text_page(const Text& text, int page, int first_line);

// Shows the text until quit: PgUp and PgDn (or Space) turn the pages, Home and End go to the
// first and last, the arrows up and down move through a page longer than the screen. Leaves
// graphics at the end.
void view_text(const Text& text);

}  // namespace brixview
