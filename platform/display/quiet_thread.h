// Threads of the display's own (the window's event loop, the terminal's presenter) take none
// of the signals a process is sent: Ctrl-C, a resize, a stop and the rest keep going to the
// program's threads, whose handlers put the terminal back, as they did without these threads.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <thread>

namespace brix::display {

class QuietThread {
 public:
  QuietThread() = default;
  ~QuietThread() { join(); }
  QuietThread(const QuietThread&) = delete;
  QuietThread& operator=(const QuietThread&) = delete;

  // Runs `body` on a new thread that blocks every signal but the faults of its own code.
  void start(std::function<void()> body);
  bool started() const { return thread_ != nullptr; }
  // False in a child the program forked after the start: the thread is its parent's.
  bool here() const;
  // Waits for the body to end (the caller has told it to). In a child the program forked,
  // which has none of its parent's other threads, the thread is only forgotten.
  void join();

 private:
  std::unique_ptr<std::thread> thread_;
  pid_t owner_ = 0;
};

}  // namespace brix::display
