// Frame bandwidth, pixel pairs and image puts beside the plain loops that do the same (a direct
// array store and load, a row memcpy), checked to leave the same frame, and beside cairo, and
// one palette entry.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kImageW = 43, kImageH = 24;  // the demo's flying saucer
constexpr int kPuts = 10000;
constexpr int kPixelPairs = 100000;

struct Point {
  int x, y;
};

// Fixed positions so every run and both libraries see the same work.
std::vector<Point> positions(int count, int max_x, int max_y) {
  std::mt19937 rng(1958);
  std::vector<Point> out(static_cast<size_t>(count));
  for (Point& p : out) p = {static_cast<int>(rng() % max_x), static_cast<int>(rng() % max_y)};
  return out;
}

std::vector<uint8_t> saucer_pixels() {
  std::vector<uint8_t> px(kImageW * kImageH);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7 + 1);
  return px;
}

void BM_MemsetFrame(benchmark::State& st) {
  std::vector<uint8_t> frame(kWidth * kHeight);
  uint8_t c = 0;
  for (auto _ : st) {
    std::memset(frame.data(), ++c, frame.size());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(frame.size()));
}
BENCHMARK(BM_MemsetFrame);

// The frame one pass of `draw` leaves on a fresh screen.
std::vector<uint8_t> frame_after(const std::function<void(uint8_t*)>& draw) {
  brix::test::fresh_screen(kWidth, kHeight);
  uint8_t* px = brix::gfx::state().surface.pixels.data();
  draw(px);
  return std::vector<uint8_t>(px, px + size_t{kWidth} * kHeight);
}

// A plain loop that leaves another frame than ours does other work: the benchmark says so
// instead of timing it. The pixels the pass changed are its `pixels` counter.
bool same_frame(benchmark::State& st, const std::vector<uint8_t>& mine,
                const std::vector<uint8_t>& ours) {
  st.counters["pixels"] =
      static_cast<double>(std::count_if(mine.begin(), mine.end(), [](uint8_t p) { return p; }));
  if (mine == ours) return true;
  st.SkipWithError("left another frame than ours");
  return false;
}

unsigned put_get_pairs_ours(const std::vector<Point>& at) {
  unsigned sum = 0;
  int color = 0;
  for (const Point& p : at) {
    putpixel(p.x, p.y, ++color);
    sum += getpixel(p.x, p.y);
  }
  return sum;
}

// The same pairs as a store into and a load from the frame array, each checked against its
// bounds as a correct putpixel must be.
unsigned put_get_pairs_array(uint8_t* px, const std::vector<Point>& at) {
  unsigned sum = 0;
  int color = 0;
  for (const Point& p : at) {
    ++color;
    const bool inside = static_cast<unsigned>(p.x) < unsigned{kWidth} &&
                        static_cast<unsigned>(p.y) < unsigned{kHeight};
    if (inside) px[static_cast<size_t>(p.y) * kWidth + p.x] = static_cast<uint8_t>(color);
    sum += inside ? px[static_cast<size_t>(p.y) * kWidth + p.x] : 0;
  }
  return sum;
}

void BM_PutGetPixelPairs_Ours(benchmark::State& st) {
  const std::vector<Point> at = positions(kPixelPairs, kWidth, kHeight);
  brix::test::fresh_screen(kWidth, kHeight);
  unsigned sum = 0;
  for (auto _ : st) {
    sum += put_get_pairs_ours(at);
    benchmark::DoNotOptimize(sum);
  }
  st.SetItemsProcessed(st.iterations() * kPixelPairs);
}
BENCHMARK(BM_PutGetPixelPairs_Ours)->Unit(benchmark::kMicrosecond);

// Times a plain form of the pixel pairs, after checking that it leaves the frame ours leaves and
// reads back the same pixels.
template <typename PlainPairs>
void time_plain_pairs(benchmark::State& st, PlainPairs plain_pairs) {
  const std::vector<Point> at = positions(kPixelPairs, kWidth, kHeight);
  unsigned sum_ours = 0, sum_mine = 0;
  const std::vector<uint8_t> ours =
      frame_after([&](uint8_t*) { sum_ours = put_get_pairs_ours(at); });
  const std::vector<uint8_t> mine =
      frame_after([&](uint8_t* px) { sum_mine = plain_pairs(px, at); });
  if (!same_frame(st, mine, ours)) return;
  if (sum_mine != sum_ours) return st.SkipWithError("read back other pixels than ours");
  brix::test::fresh_screen(kWidth, kHeight);
  uint8_t* px = brix::gfx::state().surface.pixels.data();
  unsigned sum = 0;
  for (auto _ : st) {
    sum += plain_pairs(px, at);
    benchmark::DoNotOptimize(sum);
  }
  st.SetItemsProcessed(st.iterations() * kPixelPairs);
}

void BM_PutGetPixelPairs_ArrayStore(benchmark::State& st) {
  // A lambda, so the plain loop is inlined as before, not called through a pointer.
  time_plain_pairs(
      st, [](uint8_t* px, const std::vector<Point>& at) { return put_get_pairs_array(px, at); });
}
BENCHMARK(BM_PutGetPixelPairs_ArrayStore)->Unit(benchmark::kMicrosecond);

// The same store and load behind two calls that the compiler may neither inline nor look into,
// reading the frame's address and size from memory as a library's entry points must: what two
// calls a pair cost by themselves, without a viewport or a change serial.
struct CalledFrame {
  uint8_t* pixels;
  int width, height;
};
CalledFrame g_called_frame;

[[gnu::noipa]] void called_put(int x, int y, int color) {
  const CalledFrame& f = g_called_frame;
  if (static_cast<unsigned>(x) < static_cast<unsigned>(f.width) &&
      static_cast<unsigned>(y) < static_cast<unsigned>(f.height))
    f.pixels[static_cast<size_t>(y) * static_cast<unsigned>(f.width) + x] =
        static_cast<uint8_t>(color);
}

[[gnu::noipa]] unsigned called_get(int x, int y) {
  const CalledFrame& f = g_called_frame;
  if (static_cast<unsigned>(x) < static_cast<unsigned>(f.width) &&
      static_cast<unsigned>(y) < static_cast<unsigned>(f.height))
    return f.pixels[static_cast<size_t>(y) * static_cast<unsigned>(f.width) + x];
  return 0;
}

unsigned put_get_pairs_called(uint8_t* px, const std::vector<Point>& at) {
  g_called_frame = {px, kWidth, kHeight};
  unsigned sum = 0;
  int color = 0;
  for (const Point& p : at) {
    called_put(p.x, p.y, ++color);
    sum += called_get(p.x, p.y);
  }
  return sum;
}

void BM_PutGetPixelPairs_ArrayStoreBehindCalls(benchmark::State& st) {
  time_plain_pairs(
      st, [](uint8_t* px, const std::vector<Point>& at) { return put_get_pairs_called(px, at); });
}
BENCHMARK(BM_PutGetPixelPairs_ArrayStoreBehindCalls)->Unit(benchmark::kMicrosecond);

// The saucer as getimage stores it: width - 1 and height - 1, then the rows.
std::vector<uint8_t> saucer_image() {
  brix::test::fresh_screen(kWidth, kHeight);
  const std::vector<uint8_t> px = saucer_pixels();
  std::vector<uint8_t> image(imagesize(0, 0, kImageW - 1, kImageH - 1));
  for (int y = 0; y < kImageH; ++y)
    for (int x = 0; x < kImageW; ++x) putpixel(x, y, px[static_cast<size_t>(y * kImageW + x)]);
  getimage(0, 0, kImageW - 1, kImageH - 1, image.data());
  return image;
}

void put_images_ours(const std::vector<uint8_t>& image, const std::vector<Point>& at, int op) {
  for (const Point& p : at) putimage(p.x, p.y, image.data(), op);
}

// The same image rows into the frame, each row a memcpy (or an exclusive-or loop), the size
// read from the image as a put must; every put lies inside the frame.
void put_rows(uint8_t* frame, const std::vector<uint8_t>& image, const std::vector<Point>& at,
              bool exclusive_or) {
  for (const Point& p : at) {
    const uint8_t* in = image.data();
    const size_t width = (in[0] | in[1] << 8) + 1u, height = (in[2] | in[3] << 8) + 1u;
    for (size_t y = 0; y < height; ++y) {
      uint8_t* dst = frame + (p.y + y) * kWidth + p.x;
      const uint8_t* src = in + 4 + y * width;
      if (exclusive_or) {
        for (size_t x = 0; x < width; ++x) dst[x] ^= src[x];
      } else {
        std::memcpy(dst, src, width);
      }
    }
  }
}

void put_images(benchmark::State& st, int op) {
  const std::vector<uint8_t> image = saucer_image();
  brix::test::fresh_screen(kWidth, kHeight);
  const std::vector<Point> at = positions(kPuts, kWidth - kImageW, kHeight - kImageH);
  for (auto _ : st) {
    put_images_ours(image, at, op);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kPuts);
}

void put_images_plain(benchmark::State& st, int op) {
  const std::vector<uint8_t> image = saucer_image();
  const std::vector<Point> at = positions(kPuts, kWidth - kImageW, kHeight - kImageH);
  const bool exclusive_or = op == XOR_PUT;
  const std::vector<uint8_t> ours = frame_after([&](uint8_t*) { put_images_ours(image, at, op); });
  const std::vector<uint8_t> mine =
      frame_after([&](uint8_t* px) { put_rows(px, image, at, exclusive_or); });
  if (!same_frame(st, mine, ours)) return;
  brix::test::fresh_screen(kWidth, kHeight);
  uint8_t* frame = brix::gfx::state().surface.pixels.data();
  for (auto _ : st) {
    put_rows(frame, image, at, exclusive_or);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kPuts);
}

void BM_PutImageCopy_Ours(benchmark::State& st) {
  put_images(st, COPY_PUT);
}
BENCHMARK(BM_PutImageCopy_Ours)->Unit(benchmark::kMicrosecond);

void BM_PutImageCopy_RowMemcpy(benchmark::State& st) {
  put_images_plain(st, COPY_PUT);
}
BENCHMARK(BM_PutImageCopy_RowMemcpy)->Unit(benchmark::kMicrosecond);

void BM_PutImageXor_Ours(benchmark::State& st) {
  put_images(st, XOR_PUT);
}
BENCHMARK(BM_PutImageXor_Ours)->Unit(benchmark::kMicrosecond);

void BM_PutImageXor_RowLoop(benchmark::State& st) {
  put_images_plain(st, XOR_PUT);
}
BENCHMARK(BM_PutImageXor_RowLoop)->Unit(benchmark::kMicrosecond);

// The same puts through cairo: A8 surfaces, no antialiasing, operator SOURCE, each image
// filled into its own rectangle at an integer position.
void BM_PutImageCopy_CairoA8(benchmark::State& st) {
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight);
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_A8, kImageW, kImageH);
  const std::vector<uint8_t> px = saucer_pixels();
  cairo_surface_flush(img);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (int y = 0; y < kImageH; ++y)
    std::memcpy(data + y * stride, px.data() + y * kImageW, kImageW);
  cairo_surface_mark_dirty(img);
  cairo_t* cr = cairo_create(frame);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const std::vector<Point> at = positions(kPuts, kWidth - kImageW, kHeight - kImageH);
  for (auto _ : st) {
    for (const Point& p : at) {
      cairo_set_source_surface(cr, img, p.x, p.y);
      cairo_rectangle(cr, p.x, p.y, kImageW, kImageH);
      cairo_fill(cr);
    }
    cairo_surface_flush(frame);
  }
  st.SetItemsProcessed(st.iterations() * kPuts);
  cairo_destroy(cr);
  cairo_surface_destroy(img);
  cairo_surface_destroy(frame);
}
BENCHMARK(BM_PutImageCopy_CairoA8)->Unit(benchmark::kMicrosecond);

void BM_SetPaletteOneEntry(benchmark::State& st) {
  brix::test::fresh_screen(kWidth, kHeight);
  int i = 0;
  for (auto _ : st) {
    setpalette(1 + (i & 127), i & 63);
    ++i;
  }
  benchmark::DoNotOptimize(brix::gfx::state().palette.data());
}
BENCHMARK(BM_SetPaletteOneEntry);

}  // namespace

BENCHMARK_MAIN();
