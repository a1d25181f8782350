// imagesize, getimage and putimage: layout, operations, clipping, bad input.
#include <gtest/gtest.h>

#include <vector>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

using test::picture;

// Checks image sizes, the byte layout that getimage writes, and how putimage combines and clips
// pixels. The expected or source images are built by hand: a four-byte header, then one byte per
// pixel, row by row from the top. Tests compare getimage's buffer with such an image, or pass one
// to putimage and compare the surface with values worked out separately. The caller must supply
// width times height pixels, as the builder does not check.
std::vector<uint8_t> image(int width, int height, const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> out(4 + pixels.size());
  // The header stores each dimension less one, low byte first. A width of 300 is stored as 299, or
  // 0x012B, giving the bytes 0x2B and 0x01.
  out[0] = static_cast<uint8_t>(width - 1);
  out[1] = static_cast<uint8_t>((width - 1) >> 8);
  out[2] = static_cast<uint8_t>(height - 1);
  out[3] = static_cast<uint8_t>((height - 1) >> 8);
  std::copy(pixels.begin(), pixels.end(), out.begin() + 4);
  return out;
}

TEST(Image, SizeAndLayout) {
  brix::test::fresh_screen(8, 6);
  // Each pixel encodes its own place, row in the high hex digit and column in the low one, so 0x23
  // came from row 2, column 3.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y) state().surface.row(y)[x] = static_cast<uint8_t>(16 * y + x);
  // Both corners count: 79 to 121 is 43 columns and 36 to 59 is 24 rows. The area lies off the 8 x
  // 6 screen, so the size must not depend on the screen.
  EXPECT_EQ(imagesize(79, 36, 121, 59), 4u + 43 * 24);
  EXPECT_EQ(imagesize(3, 2, 1, 1), imagesize(1, 1, 3, 2)) << "corners in either order";
  std::vector<uint8_t> buffer(imagesize(1, 1, 3, 2));
  getimage(1, 1, 3, 2, buffer.data());
  EXPECT_EQ(buffer, image(3, 2, {0x11, 0x12, 0x13, 0x21, 0x22, 0x23}));
}

TEST(Image, SizeThatOverflowsIsZeroAndAnError) {
  brix::test::fresh_screen(1, 1);
  // The widest image the header can describe: 65536 columns are stored as 65535, the largest
  // 16-bit value.
  EXPECT_EQ(imagesize(0, 0, 65535, 0), 4u + 65536);
  EXPECT_EQ(graphresult(), grOk);
  // In the first case both sides fit the header, but 4 + 65536 * 65536 exceeds 32 bits. The second
  // is one column too wide, the third spans 80001 columns, and in the last even right minus left
  // overflows int.
  const struct {
    int l, t, r, b;
  } too_big[] = {
      {0, 0, 65535, 65535}, {0, 0, 65536, 0}, {-40000, 0, 40000, 0}, {INT_MIN, 0, INT_MAX, 0}};
  for (const auto& c : too_big) {
    EXPECT_EQ(imagesize(c.l, c.t, c.r, c.b), 0u);
    EXPECT_EQ(graphresult(), grError);
  }
}

TEST(Image, GetimageReadsOffScreenPixelsAsZero) {
  brix::test::fresh_screen(4, 3);
  std::fill(state().surface.pixels.begin(), state().surface.pixels.end(), uint8_t{7});
  setviewport(1, 1, 3, 2, 1);
  // With the viewport at 1,1 this asks for frame columns -2 to 2 and rows -1 to 1. Two columns and
  // one row are off the screen and read as 0.
  std::vector<uint8_t> buffer(imagesize(-3, -2, 1, 0));
  getimage(-3, -2, 1, 0, buffer.data());
  EXPECT_EQ(buffer, image(5, 3,
                          {0, 0, 0, 0, 0,  //
                           0, 0, 7, 7, 7,  // the row above the viewport, still on screen
                           0, 0, 7, 7, 7}));
}

TEST(Image, EachOperationByItsBytes) {
  // Between them the two values hold all four pairings of a background bit and a source bit, and
  // the five operations give five different results, such as 0x6C for XOR and 0xEE for OR.
  const uint8_t background = 0b1100'1010, source = 0b1010'0110;
  const struct {
    int op;
    uint8_t expected;
  } cases[] = {
      {COPY_PUT, source},
      {XOR_PUT, background ^ source},
      {OR_PUT, background | source},
      {AND_PUT, background & source},
      {NOT_PUT, static_cast<uint8_t>(~source)},
  };
  for (const auto& c : cases) {
    // The image covers only the middle of three pixels, so a write too far to either side shows in
    // a neighbour.
    brix::test::fresh_screen(3, 1);
    std::fill(state().surface.pixels.begin(), state().surface.pixels.end(), background);
    const std::vector<uint8_t> img = image(1, 1, {source});
    putimage(1, 0, img.data(), c.op);
    EXPECT_EQ(state().surface.pixels, (std::vector<uint8_t>{background, c.expected, background}))
        << "op " << c.op;
  }
}

// Every row width a put may meet, whole or cut by the viewport on either side, by every
// operation: each pixel inside the viewport and the image is the operation of the two, every
// other pixel keeps the background.
TEST(Image, EveryWidthAndOperationPixelByPixel) {
  // The viewport is 144 columns wide with a margin of 8 on each side, so a put that ignores a clip
  // edge lands on pixels that are checked.
  constexpr int kSurfaceWidth = 160, kSurfaceHeight = 3, kLeft = 8, kRight = 151;
  const auto background = [](int x, int y) { return static_cast<uint8_t>(x * 13 + y * 101 + 5); };
  const auto source = [](int x, int y) { return static_cast<uint8_t>(x * 29 + y * 71 + 200); };
  // Works out one pixel at a time, as an independent reference for putimage. The default branch
  // stands for NOT_PUT, the only other value the loop below passes.
  const auto apply = [](int op, uint8_t b, uint8_t s) {
    switch (op) {
      case COPY_PUT:
        return s;
      case XOR_PUT:
        return static_cast<uint8_t>(b ^ s);
      case OR_PUT:
        return static_cast<uint8_t>(b | s);
      case AND_PUT:
        return static_cast<uint8_t>(b & s);
      default:
        return static_cast<uint8_t>(~s);
    }
  };
  for (int op = COPY_PUT; op <= NOT_PUT; ++op) {
    // At position 3 the widest image ends at viewport column 142 of 0 to 143, so every width is
    // also drawn whole.
    for (int width = 1; width <= 140; ++width) {
      std::vector<uint8_t> pixels(static_cast<size_t>(width) * 2);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y * width + x)] = source(x, y);
      const std::vector<uint8_t> img = image(width, 2, pixels);
      // Inside the viewport, cut at its left edge, and cut at its right edge.
      for (int at : {3, -5, kRight - kLeft - width + 7}) {
        // The right-hand position makes every image end at viewport column 149, six past the edge.
        // Widths up to 5 at -5, and up to 6 at the right, lie wholly outside and must change
        // nothing.
        brix::test::fresh_screen(kSurfaceWidth, kSurfaceHeight);
        for (int y = 0; y < kSurfaceHeight; ++y)
          for (int x = 0; x < kSurfaceWidth; ++x) state().surface.row(y)[x] = background(x, y);
        setviewport(kLeft, 0, kRight, kSurfaceHeight - 1, 1);
        putimage(at, 1, img.data(), op);
        for (int y = 0; y < kSurfaceHeight; ++y) {
          for (int x = 0; x < kSurfaceWidth; ++x) {
            // Turns a frame pixel into image coordinates. At position -5, frame column 8 maps to
            // image column 5, the first one not cut off. Row 0 gives -1 and must keep its
            // background.
            const int ix = x - kLeft - at, iy = y - 1;
            const bool covered = x >= kLeft && x <= kRight && ix >= 0 && ix < width && iy >= 0;
            const uint8_t expected =
                covered ? apply(op, background(x, y), source(ix, iy)) : background(x, y);
            ASSERT_EQ(state().surface.row(y)[x], expected)
                << "op " << op << " width " << width << " at " << at << " pixel " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(Image, XorTwiceRestoresTheBackground) {
  brix::test::fresh_screen(16, 16);
  for (size_t i = 0; i < state().surface.pixels.size(); ++i)
    state().surface.pixels[i] = static_cast<uint8_t>(i * 37);
  const std::vector<uint8_t> before = state().surface.pixels;
  std::vector<uint8_t> pixels(5 * 4);
  // Values run from 200 to 219 and none is zero, so one XOR changes every pixel it covers and the
  // check after the first put means something.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(200 + i);
  const std::vector<uint8_t> img = image(5, 4, pixels);
  // On a 16-pixel surface these positions cut the image on the left, not at all, and on the right.
  // Row 14 also leaves only two of its four rows.
  for (int x : {-2, 3, 13}) {
    putimage(x, 14, img.data(), XOR_PUT);
    EXPECT_NE(state().surface.pixels, before);
    putimage(x, 14, img.data(), XOR_PUT);
    EXPECT_EQ(state().surface.pixels, before) << x;
  }
}

TEST(Image, PutClipsToTheViewportWhenClipIsOn) {
  const std::vector<uint8_t> img = image(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  brix::test::fresh_screen(8, 6);
  setviewport(2, 1, 5, 3, 1);
  // Lands at frame 0,0, so only image columns 2 and 3 of rows 1 and 2 fall inside the viewport: 7,
  // 8, B, C. The second put starts at the viewport's last corner and leaves one pixel.
  putimage(-2, -1, img.data(), COPY_PUT);
  putimage(3, 2, img.data(), COPY_PUT);
  EXPECT_EQ(picture(),
            "........\n"
            "..78....\n"
            "..BC....\n"
            ".....1..\n"
            "........\n"
            "........\n");

  brix::test::fresh_screen(8, 6);
  // With clipping off the viewport still moves the origin, but only the surface edge cuts. The
  // second put starts at 5,3 and loses just its fourth column.
  setviewport(2, 1, 5, 3, 0);
  putimage(-2, -1, img.data(), COPY_PUT);
  putimage(3, 2, img.data(), COPY_PUT);
  EXPECT_EQ(picture(),
            "1234....\n"
            "5678....\n"
            "9ABC....\n"
            ".....123\n"
            ".....567\n"
            ".....9AB\n");
}

TEST(Image, LargeImagesAndExtremePositionsStayOnTheSurface) {
  brix::test::fresh_screen(16, 16);
  std::vector<uint8_t> pixels(300 * 200);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 251 + 1);
  const std::vector<uint8_t> img = image(300, 200, pixels);
  // Surface pixel 0,0 shows image column 150 of row 100, so the index must use the image's own row
  // length of 300.
  putimage(-150, -100, img.data(), COPY_PUT);
  EXPECT_EQ(getpixel(0, 0), pixels[100 * 300 + 150]);
  EXPECT_EQ(getpixel(15, 15), pixels[115 * 300 + 165]);
  // INT_MAX plus the image's width or height would overflow int, so clipping has to cope with more
  // than plain int sums.
  for (int x : {INT_MIN, -32768, 32767, INT_MAX}) putimage(x, x, img.data(), XOR_PUT);
  EXPECT_EQ(getpixel(0, 0), pixels[100 * 300 + 150]);
}

TEST(Image, BadArgumentsRecordAnErrorAndDrawNothing) {
  brix::test::fresh_screen(4, 4);
  const std::vector<uint8_t> img = image(1, 1, {5});
  putimage(0, 0, nullptr, COPY_PUT);
  EXPECT_EQ(graphresult(), grError);
  getimage(0, 0, 1, 1, nullptr);
  EXPECT_EQ(graphresult(), grError);
  // The values just below COPY_PUT and just above NOT_PUT.
  for (int op : {-1, 5}) {
    putimage(0, 0, img.data(), op);
    EXPECT_EQ(graphresult(), grError);
  }
  // A width of 70001 does not fit the header. The buffer is only 8 bytes, so the refusal must come
  // before the first write, and the 0xEE marks show that it did.
  std::vector<uint8_t> untouched(8, 0xEE);
  getimage(0, 0, 70000, 0, untouched.data());
  EXPECT_EQ(graphresult(), grError);
  EXPECT_EQ(untouched, std::vector<uint8_t>(8, 0xEE));
  EXPECT_EQ(picture().find('5'), std::string::npos);
}

}  // namespace
}  // namespace brix::gfx
