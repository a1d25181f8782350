#include "platform/display/display_observer.h"

#include "platform/display/display.h"

namespace brix::display {
namespace {

class DisplayObserver final : public gfx::GraphicsObserver {
 public:
  void graphics_entered(int mode) override { active().graphics_entered(mode); }
  void text_mode_entered() override { active().text_mode_entered(); }
  void graphics_closed() override { active().graphics_closed(); }
};

}  // namespace

gfx::GraphicsObserver& display_observer() {
  static DisplayObserver observer;
  return observer;
}

}  // namespace brix::display
