#include "platform/display/quiet_thread.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace brix::display {

void QuietThread::start(std::function<void()> body) {
  // A new thread starts with its creator's mask: blocked from its first instruction on.
  sigset_t all, before;
  sigfillset(&all);
  // A fault is the thread's own and must reach its handler (the terminal's, a sanitizer's).
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&all, fault);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  thread_ = std::make_unique<std::thread>(std::move(body));
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  owner_ = ::getpid();
}

bool QuietThread::here() const {
  return ::getpid() == owner_;
}

void QuietThread::join() {
  if (!thread_) return;
  if (!here()) {
    // Nothing to join here, and a joinable std::thread may not be destroyed: left as it is.
    static_cast<void>(thread_.release());
    return;
  }
  thread_->join();
  thread_.reset();
}

}  // namespace brix::display
