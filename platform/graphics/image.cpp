// Images: 16-bit width - 1 and height - 1 (little-endian), then the pixels row by row.
#include <climits>
#include <cstring>

#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

constexpr size_t kHeaderSize = 4;
constexpr long long kMaxSide = 65536;  // width - 1 and height - 1 are stored in 16 bits

// A rectangle given by two corners in either order, viewport-relative, in 64-bit arithmetic
// so no int argument can overflow.
struct ImageRect {
  long long x0, y0, width, height;
};

ImageRect normalise(int left, int top, int right, int bottom) {
  const long long x0 = left < right ? left : right, x1 = left < right ? right : left;
  const long long y0 = top < bottom ? top : bottom, y1 = top < bottom ? bottom : top;
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool storable(const ImageRect& r) {
  return r.width <= kMaxSide && r.height <= kMaxSide;
}

template <typename T>
T load(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <typename T>
void store(uint8_t* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// The one place where put operations meet pixels: a piece of the frame and of the image, any
// unsigned or vector type of bytes.
template <int Op, typename T>
T combine([[maybe_unused]] T dst, T src) {
  if constexpr (Op == COPY_PUT) return src;
  if constexpr (Op == XOR_PUT) return static_cast<T>(dst ^ src);
  if constexpr (Op == OR_PUT) return static_cast<T>(dst | src);
  if constexpr (Op == AND_PUT) return static_cast<T>(dst & src);
  if constexpr (Op == NOT_PUT) return static_cast<T>(~src);
}

// Sixteen bytes as one unaligned vector load or store.
using Chunk = uint8_t __attribute__((vector_size(16)));

// How a row of n pixels is put, chosen once per call from n: images are mostly a few dozen
// pixels wide, too narrow for a call to memcpy or a byte loop to pay off. Pieces may overlap;
// each is read before any is written, so the operations that read the frame see it unchanged.
enum class RowKernel { Pair1, Pair2, Pair4, Pair8, Chunks, Memcpy };

RowKernel row_kernel(size_t n, int op) {
  if (n <= 2) return RowKernel::Pair1;
  if (n <= 4) return RowKernel::Pair2;
  if (n <= 8) return RowKernel::Pair4;
  if (n <= 16) return RowKernel::Pair8;
  return op == COPY_PUT && n > 64 ? RowKernel::Memcpy : RowKernel::Chunks;
}

// n = sizeof(T) .. 2 sizeof(T) pixels as a first and a last piece.
template <int Op, typename T>
void put_pair(uint8_t* dst, const uint8_t* src, size_t n) {
  const size_t k = n - sizeof(T);
  const T first = combine<Op>(load<T>(dst), load<T>(src));
  const T last = combine<Op>(load<T>(dst + k), load<T>(src + k));
  store(dst, first);
  store(dst + k, last);
}

// n > 16 pixels as whole chunks and a last chunk that ends with the row.
template <int Op>
void put_chunks(uint8_t* dst, const uint8_t* src, size_t n) {
  const size_t k = n - sizeof(Chunk);
  const Chunk last = combine<Op>(load<Chunk>(dst + k), load<Chunk>(src + k));
  for (size_t i = 0; i < k; i += sizeof(Chunk)) {
    store(dst + i, combine<Op>(load<Chunk>(dst + i), load<Chunk>(src + i)));
  }
  store(dst + k, last);
}

template <int Op, RowKernel K>
void put_span(uint8_t* dst, const uint8_t* src, size_t n) {
  if constexpr (K == RowKernel::Pair1) put_pair<Op, uint8_t>(dst, src, n);
  if constexpr (K == RowKernel::Pair2) put_pair<Op, uint16_t>(dst, src, n);
  if constexpr (K == RowKernel::Pair4) put_pair<Op, uint32_t>(dst, src, n);
  if constexpr (K == RowKernel::Pair8) put_pair<Op, uint64_t>(dst, src, n);
  if constexpr (K == RowKernel::Chunks) put_chunks<Op>(dst, src, n);
  if constexpr (K == RowKernel::Memcpy) std::memcpy(dst, src, n);  // the image is never the frame
}

// Rows of the image onto rows of the surface. A put seldom finds its rows in the first-level
// cache, and a store asks for its line only once it retires; the operations that do not read
// the frame ask for a row's first and last lines (all of a narrow row's) before writing, so
// that the rows' lines arrive together, as they do for the operations that read.
template <int Op, RowKernel K>
void put_rows(uint8_t* dst, size_t dst_stride, const uint8_t* src, size_t src_stride, size_t n,
              size_t rows) {
  constexpr bool kAskFirst = (Op == COPY_PUT || Op == NOT_PUT) && K != RowKernel::Memcpy;
  for (size_t r = 0; r < rows; ++r, dst += dst_stride, src += src_stride) {
    if constexpr (kAskFirst) {
      __builtin_prefetch(dst, 1);
      __builtin_prefetch(dst + n - 1, 1);
    }
    put_span<Op, K>(dst, src, n);
  }
}

template <int Op>
void put_rows(uint8_t* dst, size_t dst_stride, const uint8_t* src, size_t src_stride, size_t n,
              size_t rows) {
  switch (row_kernel(n, Op)) {
    case RowKernel::Pair1:
      return put_rows<Op, RowKernel::Pair1>(dst, dst_stride, src, src_stride, n, rows);
    case RowKernel::Pair2:
      return put_rows<Op, RowKernel::Pair2>(dst, dst_stride, src, src_stride, n, rows);
    case RowKernel::Pair4:
      return put_rows<Op, RowKernel::Pair4>(dst, dst_stride, src, src_stride, n, rows);
    case RowKernel::Pair8:
      return put_rows<Op, RowKernel::Pair8>(dst, dst_stride, src, src_stride, n, rows);
    case RowKernel::Chunks:
      return put_rows<Op, RowKernel::Chunks>(dst, dst_stride, src, src_stride, n, rows);
    case RowKernel::Memcpy:
      return put_rows<Op, RowKernel::Memcpy>(dst, dst_stride, src, src_stride, n, rows);
  }
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
  const ImageRect r = normalise(left, top, right, bottom);
  if (!storable(r)) {
    set_error(grError);
    return 0;
  }
  const unsigned long long bytes = kHeaderSize + static_cast<unsigned long long>(r.width) *
                                                     static_cast<unsigned long long>(r.height);
  if (bytes > UINT_MAX) {
    set_error(grError);
    return 0;
  }
  return static_cast<unsigned>(bytes);
}

// Reads the screen, not only the viewport; pixels off the screen read as 0.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
  const ImageRect r = normalise(left, top, right, bottom);
  if (bitmap == nullptr || !storable(r)) return set_error(grError);
  const State& s = state();
  auto* out = static_cast<uint8_t*>(bitmap);
  const auto w1 = static_cast<unsigned>(r.width - 1), h1 = static_cast<unsigned>(r.height - 1);
  out[0] = static_cast<uint8_t>(w1);
  out[1] = static_cast<uint8_t>(w1 >> 8);
  out[2] = static_cast<uint8_t>(h1);
  out[3] = static_cast<uint8_t>(h1 >> 8);

  const long long sx0 = s.viewport.left + r.x0, sy0 = s.viewport.top + r.y0;
  const long long cx0 = std::max(sx0, 0LL);
  const long long cx1 = std::min(sx0 + r.width - 1, static_cast<long long>(s.surface.width) - 1);
  const auto width = static_cast<size_t>(r.width);
  uint8_t* row = out + kHeaderSize;
  for (long long y = 0; y < r.height; ++y, row += width) {
    const long long sy = sy0 + y;
    if (sy < 0 || sy >= s.surface.height || cx0 > cx1) {
      std::memset(row, 0, width);
      continue;
    }
    const auto before = static_cast<size_t>(cx0 - sx0);
    const auto inside = static_cast<size_t>(cx1 - cx0 + 1);
    std::memset(row, 0, before);
    std::memcpy(row + before, s.surface.row(static_cast<int>(sy)) + cx0, inside);
    std::memset(row + before + inside, 0, width - before - inside);
  }
}

// Clipped to the viewport when clipping is on, else to the screen; rows and columns that
// fall outside are not read.
void putimage(int left, int top, const void* bitmap, int op) {
  if (bitmap == nullptr || op < COPY_PUT || op > NOT_PUT) return set_error(grError);
  State& s = state();
  const auto* in = static_cast<const uint8_t*>(bitmap);
  const long long width = (in[0] | (in[1] << 8)) + 1, height = (in[2] | (in[3] << 8)) + 1;
  const long long sx0 = static_cast<long long>(s.viewport.left) + left;
  const long long sy0 = static_cast<long long>(s.viewport.top) + top;
  const Canvas canvas = start_drawing_call(s);
  const ClipRect& clip = canvas.clip;
  const long long cx0 = std::max(sx0, static_cast<long long>(clip.x0));
  const long long cx1 = std::min(sx0 + width - 1, static_cast<long long>(clip.x1));
  const long long cy0 = std::max(sy0, static_cast<long long>(clip.y0));
  const long long cy1 = std::min(sy0 + height - 1, static_cast<long long>(clip.y1));
  if (cx0 > cx1 || cy0 > cy1) return;

  const auto n = static_cast<size_t>(cx1 - cx0 + 1);
  const auto stride = static_cast<size_t>(width);
  const uint8_t* src =
      in + kHeaderSize + static_cast<size_t>(cy0 - sy0) * stride + static_cast<size_t>(cx0 - sx0);
  uint8_t* dst = canvas.surface.row(static_cast<int>(cy0)) + cx0;
  const auto dst_stride = static_cast<size_t>(canvas.surface.width);
  const auto rows = static_cast<size_t>(cy1 - cy0 + 1);
  switch (op) {
    case COPY_PUT:
      return put_rows<COPY_PUT>(dst, dst_stride, src, stride, n, rows);
    case XOR_PUT:
      return put_rows<XOR_PUT>(dst, dst_stride, src, stride, n, rows);
    case OR_PUT:
      return put_rows<OR_PUT>(dst, dst_stride, src, stride, n, rows);
    case AND_PUT:
      return put_rows<AND_PUT>(dst, dst_stride, src, stride, n, rows);
    default:
      return put_rows<NOT_PUT>(dst, dst_stride, src, stride, n, rows);
  }
}
