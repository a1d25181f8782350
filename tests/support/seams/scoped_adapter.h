// A test's own BIOS adapter, answering for as long as the guard lives; the emulated adapter
// answers again afterwards, however the test ends.
#pragma once

#include "platform/bios/adapter.h"

namespace brix::test {

class ScopedAdapter {
 public:
  explicit ScopedAdapter(bios::Adapter& adapter) { bios::install_adapter(&adapter); }
  ~ScopedAdapter() { bios::install_adapter(nullptr); }
  ScopedAdapter(const ScopedAdapter&) = delete;
  ScopedAdapter& operator=(const ScopedAdapter&) = delete;
};

}  // namespace brix::test
