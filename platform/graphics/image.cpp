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

// The one place where put operations meet pixels: n pixels of src onto dst.
template <int Op>
inline void put_span(uint8_t* dst, const uint8_t* src, size_t n) {
  if constexpr (Op == COPY_PUT) {
    std::memcpy(dst, src, n);  // the image is the program's memory, never the frame
  } else {
    for (size_t i = 0; i < n; ++i) {
      if constexpr (Op == XOR_PUT) dst[i] ^= src[i];
      if constexpr (Op == OR_PUT) dst[i] |= src[i];
      if constexpr (Op == AND_PUT) dst[i] &= src[i];
      if constexpr (Op == NOT_PUT) dst[i] = static_cast<uint8_t>(~src[i]);
    }
  }
}

// Rows of the image onto rows of the surface, the operation chosen once.
template <int Op>
void put_rows(uint8_t* dst, size_t dst_stride, const uint8_t* src, size_t src_stride, size_t n,
              size_t rows) {
  for (size_t r = 0; r < rows; ++r, dst += dst_stride, src += src_stride) put_span<Op>(dst, src, n);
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
