#include "platform/graphics/brix256_driver.h"

#include "platform/graphics/default_palette.h"

namespace brix::gfx {

DriverInfo brix256_driver() {
  DriverInfo d;
  // Ten characters at most: the title card shows a name cut to ten.
  d.modes = {
      {320, 200, 5000, 6000, "320 x 200"},     {640, 400, 5000, 6000, "640 x 400"},
      {640, 480, 10000, 10000, "640 x 480"},   {800, 600, 10000, 10000, "800 x 600"},
      {1024, 768, 10000, 10000, "1024 x 768"},
  };
  d.default_palette = make_default_palette();
  return d;
}

}  // namespace brix::gfx
