// The speaker's square wave, as the window's audio plays it.
#include "platform/display/tone_output.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using brix::display::square_wave;

// How often the wave changes sign.
int sign_changes(const std::vector<int16_t>& samples) {
  int changes = 0;
  for (size_t i = 1; i < samples.size(); ++i) changes += (samples[i] > 0) != (samples[i - 1] > 0);
  return changes;
}

TEST(SquareWave, TwoSignChangesPerCycleAndNoBreakBetweenBuffers) {
  constexpr int kRate = 44100;
  for (const unsigned hz : {440u, 1000u, 37u}) {
    std::vector<int16_t> whole(kRate);
    double phase = 0;
    square_wave(whole.data(), whole.size(), hz, kRate, phase, 100);
    EXPECT_NEAR(sign_changes(whole), 2.0 * hz, 1.0) << hz;
    // The same second in buffers of 512 samples, as the audio device asks for it.
    std::vector<int16_t> pieces(kRate);
    phase = 0;
    for (size_t at = 0; at < pieces.size(); at += 512)
      square_wave(pieces.data() + at, std::min<size_t>(512, pieces.size() - at), hz, kRate, phase,
                  100);
    EXPECT_EQ(pieces, whole) << hz;
  }
}

TEST(SquareWave, SilenceForNoToneAndForTonesAboveHalfTheRate) {
  for (const unsigned hz : {0u, 22051u, 4000000000u}) {
    std::vector<int16_t> out(64, 7);
    double phase = 0.3;
    square_wave(out.data(), out.size(), hz, 44100, phase, 100);
    EXPECT_EQ(out, std::vector<int16_t>(64, 0)) << hz;
  }
}

}  // namespace
