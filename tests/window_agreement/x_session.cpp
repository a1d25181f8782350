/*
 * Runs programs as child processes on a private X display and drives them with command-line tools.
 * An XSession starts the server, learns its display number through a pipe and holds it in a Child,
 * so the server ends with the session. Searches, focus, key presses and pictures are each
 * time-limited shell commands sent to that display. A window must be focused before keys are
 * pressed, because they go to whichever window has the focus.
 */
#include "tests/window_agreement/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace window_test {
namespace {

// Polls every 10 ms instead of blocking, so that stop() can move on to KILL; 2000 allows about two
// seconds.
bool reaped_within(pid_t pid, int milliseconds) {
  for (int waited = 0; waited <= milliseconds; waited += 10) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    const timespec tick{0, 10 * 1000000L};
    nanosleep(&tick, nullptr);
  }
  return false;
}

// A quote inside the text closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    // The process held so far is ended before its id is overwritten; clearing the source's id then
    // leaves a single owner.
    stop();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

void Child::stop() {
  // kill() given 0 or -1 would signal a whole group of processes, so an empty Child must leave
  // here.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  if (!reaped_within(pid_, 2000)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // Makes a later stop(), such as the destructor's, do nothing rather than signal an id the system
  // may have reused.
  pid_ = -1;
}

bool Child::running() const {
  return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

namespace {

// The environment of this process with DISPLAY replaced.
std::vector<std::string> environment_with(const std::string& display) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.emplace_back(*e);
  // The inherited DISPLAY is already dropped, so an empty display leaves the child with none at
  // all.
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  return env;
}

Child spawn(const std::vector<std::string>& argv, const std::string& dir,
            const std::string& display, const std::string& log, int keep_fd) {
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const std::vector<std::string> env = environment_with(display);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // File actions run in the order added: the log opens before the change of folder, so a relative
  // log path counts from the caller's folder, and stderr is copied once stdout is the log.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, 3);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return Child(rc == 0 ? pid : -1);
}

}  // namespace

Child start(const std::vector<std::string>& argv, const std::string& dir,
            const std::string& display, const std::string& log) {
  return spawn(argv, dir, display, log, -1);
}

CommandResult run(const std::string& command, int seconds) {
  CommandResult r;
  // After the limit timeout sends TERM, and KILL two seconds later if the command is still there.
  const std::string bounded = "timeout -k 2 " + std::to_string(seconds) + " " + command + " 2>&1";
  FILE* p = popen(bounded.c_str(), "r");
  if (p == nullptr) return r;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

XSession::XSession(const std::string& screen, const std::string& log) {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "no pipe for Xvfb";
    return;
  }
  server_ = spawn({"/usr/bin/env", "Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten",
                   "tcp", "-noreset"},
                  "", "", log, fds[1]);
  // Once this copy of the write end is closed, read() returns 0 if Xvfb exits; with it open, the
  // loop would sit out the ten-second poll.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // Xvfb writes its display number, then a line feed, once it accepts clients.
  while (server_.pid() > 0 && poll(&p, 1, 10000) == 1) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start (see " + log + ")";
    server_.stop();
    return;
  }
  display_ = ":" + number;
}

std::string XSession::x(const std::string& command) const {
  // run() puts timeout in front, which executes its first argument as a program, so the variable
  // has to be set through env.
  return "env DISPLAY=" + display_ + " " + command;
}

std::string XSession::find_window(const std::string& name, int seconds) {
  // Asked every 20 ms rather than with --sync, which looks only twice a second.
  const std::string search = x("xdotool search --name " + quoted(name));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  const timespec tick{0, 20 * 1000000L};
  // The deadline is checked after a search, so even 0 seconds gives one try.
  do {
    const CommandResult r = run(search);
    std::istringstream lines(r.output);
    std::string id;
    if (r.status == 0 && lines >> id) return id;
    nanosleep(&tick, nullptr);
  } while (std::chrono::steady_clock::now() < deadline);
  return "";
}

bool XSession::focus(const std::string& window) {
  return run(x("xdotool windowfocus --sync " + window)).status == 0;
}

bool XSession::press(const std::vector<std::string>& keys) {
  std::string command = "xdotool key --delay 5";
  for (const std::string& k : keys) command += " " + k;
  return run(x(command), 60).status == 0;
}

RgbShot XSession::shoot(const std::string& window, const std::string& scratch_ppm) {
  RgbShot shot;
  if (run(x("import -window " + window + " -depth 8 ppm:" + quoted(scratch_ppm))).status != 0)
    return shot;
  std::ifstream in(scratch_ppm, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxval = 0;
  in >> magic >> width >> height >> maxval;
  // Exactly one whitespace byte separates the header from the pixels; skipping more could swallow
  // a pixel byte such as 0x20.
  in.get();
  if (magic != "P6" || maxval != 255 || width <= 0 || height <= 0 || width > 8192 || height > 8192)
    return shot;
  shot.rgb.resize(static_cast<size_t>(width) * height * 3);
  if (!in.read(reinterpret_cast<char*>(shot.rgb.data()),
               static_cast<std::streamsize>(shot.rgb.size())))
    return RgbShot{};
  // The size is set only after all pixels are read, so a nonzero width means a complete picture.
  shot.width = width;
  shot.height = height;
  return shot;
}

}  // namespace window_test
