/*
 * Passes each graphics lifecycle callback to the active display first and then to one optional
 * listener, so the listener finds the display already updated.
 */
#include "platform/display/display_observer.h"

#include "platform/display/display.h"

namespace brix::display {
namespace {

using Listener = void (*)();
constinit Listener g_listener = nullptr;

void tell_listener() {
  if (g_listener != nullptr) g_listener();
}

class DisplayObserver final : public gfx::GraphicsObserver {
 public:
  void graphics_entered(int mode) override {
    active().graphics_entered(mode);
    tell_listener();
  }
  void text_mode_entered() override {
    active().text_mode_entered();
    tell_listener();
  }
  void graphics_closed() override {
    active().graphics_closed();
    tell_listener();
  }
};

}  // namespace

gfx::GraphicsObserver& display_observer() {
  // A function-local static is built on the first call, so a static initialiser in another file
  // can already ask for it.
  static DisplayObserver observer;
  return observer;
}

void set_lifecycle_listener(void (*listener)()) {
  g_listener = listener;
}

}  // namespace brix::display
