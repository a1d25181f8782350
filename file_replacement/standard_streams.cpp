#include "file_replacement/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace file_replacement {

void reopen_closed_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open takes the lowest free descriptor, which is this one.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd) ::_exit(1);
  }
}

int status_after_report(const char* program, int status) {
  errno = 0;
  std::cout.flush();
  // std::cout writes through stdio, whose flush gives the reason.
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
  if (written) return status;
  const int error = errno;
  std::cerr << program << ": can't write the report";
  if (error != 0) std::cerr << ": " << std::strerror(error);
  std::cerr << "\n";
  return 1;
}

}  // namespace file_replacement
