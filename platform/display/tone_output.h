// The PC speaker's tone through SDL audio: a square wave of a frequency until silence. The
// audio device opens at the first tone; without one the tone is silent and nothing fails.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace brix::display {

// Fills `count` samples with a square wave of `hertz` at `rate` samples a second, starting at
// `phase` (0 <= phase < 1, carried over to the next call so the wave runs on without a click);
// 0 hertz is silence.
void square_wave(int16_t* out, size_t count, unsigned hertz, int rate, double& phase,
                 int16_t amplitude);

class ToneOutput {
 public:
  ToneOutput() = default;
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  // Sounds `hertz` from now on; 0 is silence.
  void set(unsigned hertz);

 private:
  static void fill(void* self, uint8_t* stream, int bytes);  // SDL's audio callback
  bool open();

  uint32_t device_ = 0;  // SDL's audio device, 0 while none is open
  bool tried_ = false;
  int rate_ = 0;
  double phase_ = 0;  // touched by the audio thread only
  std::atomic<unsigned> hertz_{0};
};

}  // namespace brix::display
