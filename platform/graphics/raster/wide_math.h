// Integer division rounding down or up, on the 128-bit products that edges of 33-bit
// coordinate differences need.
#pragma once

namespace brix::gfx {

using Wide = __int128;

// d > 0.
inline Wide floor_div(Wide n, Wide d) {
  Wide q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// d > 0.
inline Wide ceil_div(Wide n, Wide d) {
  return -floor_div(-n, d);
}

}  // namespace brix::gfx
