#include "platform/display/tone_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace brix::display {
namespace {

// Loud enough to hear, far from clipping: the PC speaker was not subtle either.
constexpr int16_t kAmplitude = 6000;

// Standard error goes nowhere for as long as it lives: the sound libraries below SDL print
// their complaints there when the machine has no sound card, and a missing tone is no error.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

void square_wave(int16_t* out, size_t count, unsigned hertz, int rate, double& phase,
                 int16_t amplitude) {
  if (hertz == 0 || rate <= 0 || hertz > static_cast<unsigned>(rate) / 2) {
    for (size_t i = 0; i < count; ++i) out[i] = 0;
    return;
  }
  const double step = static_cast<double>(hertz) / rate;
  for (size_t i = 0; i < count; ++i) {
    out[i] = phase < 0.5 ? amplitude : static_cast<int16_t>(-amplitude);
    phase += step;
    if (phase >= 1.0) phase -= std::floor(phase);
  }
}

ToneOutput::~ToneOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ToneOutput::open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;  // about 12 ms: a tone starts and stops with the program's delays
  want.callback = &ToneOutput::fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  rate_ = got.freq;
  return device_ != 0;
}

void ToneOutput::fill(void* self, uint8_t* stream, int bytes) {
  auto* t = static_cast<ToneOutput*>(self);
  square_wave(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2,
              t->hertz_.load(std::memory_order_relaxed), t->rate_, t->phase_, kAmplitude);
}

void ToneOutput::set(unsigned hertz) {
  hertz_.store(hertz, std::memory_order_relaxed);
  if (hertz == 0 && device_ == 0) return;  // silence needs no device
  if (!open()) return;
  // A silent device is paused, so an idle program costs the audio thread nothing.
  SDL_PauseAudioDevice(device_, hertz == 0 ? 1 : 0);
}

}  // namespace brix::display
