/*
 * Asks the system for the process's name, with a fixed name to fall back on.
 */
#include "platform/display/program_name.h"

#include <fstream>

namespace brix::display {

std::string program_name() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  if (std::getline(comm, name) && !name.empty()) return name;
  return "brix";
}

}  // namespace brix::display
