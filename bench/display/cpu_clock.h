// Processor time of this process and of a child, for CPU shares measured over wall time.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace brix::bench {

// User and system time of every thread of this process.
inline double process_cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// User and system time of the calling thread.
inline double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// User and system time of every thread of a running child, from /proc; -1 when it cannot be
// read.
inline double child_cpu_seconds(pid_t pid) {
  double total = 0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  // Fields 14 and 15: user and system time of all its threads, in clock ticks.
  for (int i = 1; i <= 15 && stat >> field; ++i)
    if (i >= 14) total += std::stod(field);
  return stat ? total / static_cast<double>(sysconf(_SC_CLK_TCK)) : -1;
}

}  // namespace brix::bench
