// floodfill: border fill of 4-connected regions, pictures of the cases that matter and random
// screens against a pixel-by-pixel reference.
#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

// Makes the surface from rows in surface_picture's letters ('.' 0, '#' 1, '+' 2, 'o' 3).
void load(std::initializer_list<const char*> rows) {
  const std::string letters = ".#+o";
  int y = 0;
  for (const char* r : rows) {
    for (int x = 0; r[x] != 0; ++x)
      state().surface.row(y)[x] = static_cast<uint8_t>(letters.find(r[x]));
    ++y;
  }
}

struct PictureCase {
  const char* name;
  std::initializer_list<const char*> before;
  int viewport[4];  // screen coordinates
  int seed_x, seed_y, border;
  std::initializer_list<const char*> after;
};

// Fill colour 2 ('+'), solid, unless a case says otherwise; seeds are viewport-relative.
const PictureCase kPictures[] = {
    {"closed box fills inside only",
     {"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"},
     {0, 0, 7, 5},
     3,
     2,
     1,
     {"........", ".######.", ".#++++#.", ".#++++#.", ".######.", "........"}},
    {"a gap of one pixel lets the fill out",
     {"........", ".######.", ".#....#.", ".#......", ".######.", "........"},
     {0, 0, 7, 5},
     3,
     2,
     1,
     {"++++++++", "+######+", "+#++++#+", "+#++++++", "+######+", "++++++++"}},
    {"a diagonal line closes the region",
     {"...#....", "..#.....", ".#......", "#.......", "........"},
     {0, 0, 7, 4},
     0,
     0,
     1,
     {"+++#....", "++#.....", "+#......", "#.......", "........"}},
    {"no border fills the whole viewport and nothing outside",
     {"......", "......", "......", "......"},
     {1, 1, 4, 2},
     0,
     0,
     1,
     {"......", ".++++.", ".++++.", "......"}},
    {"a seed on the border fills nothing",
     {"......", ".####.", ".#..#.", ".####."},
     {0, 0, 5, 3},
     1,
     1,
     1,
     {"......", ".####.", ".#..#.", ".####."}},
    {"a seed outside the viewport fills nothing",
     {"......", "......"},
     {0, 0, 2, 1},
     4,
     0,
     1,
     {"......", "......"}},
    {"other colours inside, the fill colour too, are filled over",
     {"#######", "#.o+o.#", "#+++..#", "#######"},
     {0, 0, 6, 3},
     1,
     1,
     1,
     {"#######", "#+++++#", "#+++++#", "#######"}},
    {"up and down around a spiral",
     {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#", "#########"},
     {0, 0, 8, 6},
     3,
     3,
     1,
     {"#########", "#+++++++#", "#+#####+#", "#+#+++#+#", "#+#+#+#+#", "#+++#+++#", "#########"}},
    {"the border colour is whatever the call says",
     {"oooooo", "o#..#o", "oooooo"},
     {0, 0, 5, 2},
     2,
     1,
     3,
     {"oooooo", "o++++o", "oooooo"}},
};

TEST(FloodFill, Pictures) {
  for (const PictureCase& c : kPictures) {
    const int w = static_cast<int>(std::string(*c.before.begin()).size());
    start_surface(w, static_cast<int>(c.before.size()));
    load(c.before);
    set_test_viewport(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
    floodfill(c.seed_x, c.seed_y, c.border);
    EXPECT_EQ(surface_picture(), picture(c.after)) << c.name;
    EXPECT_EQ(graphresult(), grOk) << c.name;
  }
}

TEST(FloodFill, WithoutClippingTheWholeScreenIsTheLimit) {
  start_surface(6, 3);
  set_test_viewport(2, 1, 3, 1, false);
  floodfill(0, 0, 1);
  EXPECT_EQ(surface_picture(), picture({"++++++", "++++++", "++++++"}));
}

// The requirement, pixel by pixel: breadth-first over horizontal and vertical neighbours in
// clip that are not the border colour, then each pixel found takes the pattern's colour.
std::vector<uint8_t> reference(std::vector<uint8_t> px, int w, const Viewport& clip, int sx, int sy,
                               uint8_t border, const char pattern[8], uint8_t color) {
  std::vector<bool> in(px.size());
  std::queue<std::pair<int, int>> todo;
  const auto visit = [&](int x, int y) {
    if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
    const size_t i = static_cast<size_t>(y * w + x);
    if (in[i] || px[i] == border) return;
    in[i] = true;
    todo.push({x, y});
  };
  visit(sx, sy);
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    visit(x - 1, y);
    visit(x + 1, y);
    visit(x, y - 1);
    visit(x, y + 1);
  }
  for (size_t i = 0; i < px.size(); ++i) {
    if (!in[i]) continue;
    const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
    const bool set = (static_cast<uint8_t>(pattern[y & 7]) >> (7 - (x & 7))) & 1;
    px[i] = set ? color : 0;
  }
  return px;
}

TEST(FloodFill, RandomScreensMatchThePixelReference) {
  std::mt19937 rng(20260101);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 400; ++round) {
    const int w = pick(1, 150), h = pick(1, 40);  // wider than 64 crosses words of the bookkeeping
    start_surface(w, h);
    std::vector<uint8_t>& px = state().surface.pixels;
    const int density = pick(0, 60);
    for (uint8_t& p : px)
      p = pick(0, 99) < density ? 1 : static_cast<uint8_t>(pick(0, 3) == 0 ? 2 : 0);
    const Viewport vp{pick(0, w - 1), pick(0, h - 1), 0, 0, true};
    const Viewport clip{vp.left, vp.top, pick(vp.left, w - 1), pick(vp.top, h - 1), true};
    set_test_viewport(clip.left, clip.top, clip.right, clip.bottom);
    char pattern[8];
    for (char& b : pattern) b = static_cast<char>(pick(0, 3) == 0 ? 0xFF : pick(0, 255));
    // The fill colour is the border colour now and then: the region must not change for that.
    const uint8_t color = pick(0, 2) == 0 ? 1 : 2;
    setfillpattern(pattern, color);
    const int sx = pick(clip.left, clip.right), sy = pick(clip.top, clip.bottom);
    const std::vector<uint8_t> expected = reference(px, w, clip, sx, sy, 1, pattern, color);
    floodfill(sx - clip.left, sy - clip.top, 1);
    ASSERT_EQ(px, expected) << "round " << round << ": " << w << " x " << h << ", seed " << sx
                            << "," << sy;
  }
}

// Rows are searched for the border a word at a time: a border pixel at every place in the first
// and last sixteen of a run, in colours that differ from it by one bit, high or low.
TEST(FloodFill, BorderFoundWhereverItLiesInARow) {
  const char solid[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  for (const uint8_t border : {0x01, 0x80, 0xFF}) {
    for (const uint8_t flip : {0x01, 0x80}) {
      for (int k = 0; k < 40; ++k) {
        const int w = 40;
        start_surface(w, 2);
        std::vector<uint8_t>& px = state().surface.pixels;
        std::fill(px.begin(), px.end(), static_cast<uint8_t>(border ^ flip));
        px[static_cast<size_t>(k)] = border;
        px[static_cast<size_t>(w + (k * 7) % w)] = border;
        set_test_viewport(0, 0, w - 1, 1);
        setfillpattern(solid, 0x42);
        const int sx = k < w / 2 ? w - 1 : 0;
        const std::vector<uint8_t> expected =
            reference(px, w, {0, 0, w - 1, 1, true}, sx, 0, border, solid, 0x42);
        floodfill(sx, 0, border);
        ASSERT_EQ(px, expected) << "border " << int{border} << ", flip " << int{flip} << ", at "
                                << k;
      }
    }
  }
}

}  // namespace
}  // namespace brix::gfx::test
