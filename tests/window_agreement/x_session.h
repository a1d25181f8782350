// A private X server (Xvfb) for one test, the programs started on it, and the X tools that
// drive and photograph them. Everything started here is ended by process id when it goes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

// A child process, ended (TERM, then KILL) and reaped when this goes.
class Child {
 public:
  Child() = default;
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
  Child& operator=(Child&& other) noexcept;
  ~Child() { stop(); }
  void stop();
  bool running() const;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// True when `program` is an executable file in a folder of PATH.
bool on_path(const std::string& program);

// Starts `argv` in `dir` (empty: here) with DISPLAY set when `display` is not empty, and its
// output into `log`. Fails (pid -1) when it cannot be started.
Child start(const std::vector<std::string>& argv, const std::string& dir,
            const std::string& display, const std::string& log);

// Runs a command through the shell, at most `seconds` long; its exit status and output.
struct CommandResult {
  int status = -1;
  std::string output;
};
CommandResult run(const std::string& command, int seconds = 10);

struct RgbShot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

class XSession {
 public:
  // Starts Xvfb on a display number it picks itself, without TCP, its output into `log`; empty
  // display() on failure, with the reason in error().
  XSession(const std::string& screen, const std::string& log);
  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

  // The id of the first window whose name contains `name`, waiting up to `seconds`; empty if none.
  std::string find_window(const std::string& name, int seconds);
  bool focus(const std::string& window);
  // Presses each key in turn (xdotool key names).
  bool press(const std::vector<std::string>& keys);
  // The window's pixels now; width 0 on failure.
  RgbShot shoot(const std::string& window, const std::string& scratch_ppm);

 private:
  std::string x(const std::string& command) const;
  Child server_;
  std::string display_;
  std::string error_;
};

}  // namespace window_test
