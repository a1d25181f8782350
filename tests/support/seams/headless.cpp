/*
 * Replaces the active display with a new headless one and hands over its ownership; keys come from
 * a string or a descriptor.
 */
#include "tests/support/seams/headless.h"

#include <memory>

#include "platform/display/display.h"
#include "platform/display/headless_display.h"

namespace brix::test {

void use_headless(std::string_view keys, bool real_delays) {
  display::set_active(std::make_unique<display::HeadlessDisplay>(keys, real_delays));
}

void use_headless_fd(int fd) {
  display::set_active(std::make_unique<display::HeadlessDisplay>(fd));
}

}  // namespace brix::test
