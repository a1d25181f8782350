// The geometry of the pie chart screen, kept apart so it can be checked by itself.
#pragma once

#include <cstdint>

#include "demo/shell/demo.h"

// The least radius, not below height / 3, whose aspect-corrected extent reaches height / 4.
int16_t PieRadius(int16_t window_height, double aspect_ratio);

// Where a label at `radians` goes, `lradius` from the undisplaced centre; each coordinate is
// truncated only at the end.
PTS PieLabelPosition(int16_t xcenter, int16_t ycenter, double radians, int16_t lradius,
                     double aspect_ratio);
