// The program's name, for window titles, screenshot files and messages.
#pragma once

#include <string>

namespace brix::display {

// /proc/self/comm, else "brix".
std::string program_name();

}  // namespace brix::display
