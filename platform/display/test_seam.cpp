/*
 * Builds a HeadlessDisplay fed from a key string or a descriptor and passes its ownership to
 * set_active.
 */
#include "platform/display/test_seam.h"

#include <memory>

#include "platform/display/display.h"
#include "platform/display/headless_display.h"

namespace brix::display {

void use_headless(std::string_view keys, bool real_delays) {
  set_active(std::make_unique<HeadlessDisplay>(keys, real_delays));
}

void use_headless_fd(int fd) {
  set_active(std::make_unique<HeadlessDisplay>(fd));
}

}  // namespace brix::display
