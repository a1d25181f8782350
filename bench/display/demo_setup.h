// What the benchmarks need of the demo: a mode entered as its mode loop enters it, or a plain
// picture on the active display.
#pragma once

#include <cstdint>

namespace brix::bench {

// installuserdriver, initgraph and the demo's Initialize for `mode`, as BRIXDEMO does; false
// when the driver file is not in the current folder or the mode is not there.
bool enter_demo_mode(int16_t mode);

// A width x height frame of stripes on the active display, without a driver file.
void show_test_picture(int width, int height);

}  // namespace brix::bench
