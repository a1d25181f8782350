// Ordinary programs of this interface, each compiled unchanged with brixcc as a user would, run
// headless in a folder of their own with keys typed into standard input at set times: each must
// end as it means to, say what it says at the end, and show a picture. A program whose failure
// is an open gap of the platform is marked with the gap; its test is then skipped while it fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kLeft = "\x1b[D";
constexpr int kAnyStatus = -1000;  // void main: the status is whatever was left in a register

// Bytes typed after a pause of `after_ms` since the previous ones.
struct Keys {
  int after_ms;
  std::string bytes;
};

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; i++) out += s;
  return out;
}

struct RunResult {
  bool finished = false;  // ended by itself within the time allowed
  int status = -1;
  int signal = 0;
  std::string output, errors;
  std::map<std::string, long> frames;  // what the frame witness saw
};

using Check = std::string (*)(const RunResult&);

struct Program {
  std::string source;      // in this folder
  std::vector<Keys> keys;  // then standard input ends
  int status;              // or kAnyStatus
  std::string output;      // a regular expression the output must hold
  long min_ink;            // pixels drawn in the frame with the most ink
  long min_colours;        // colour numbers in the frame with the most colours

  std::string name() const { return fs::path(source).stem().string(); }
};

void PrintTo(const Program& p, std::ostream* os) {
  *os << p.name();
}

// The ship of the interrupt-9 game must have moved right: held keys reach the handler as a make
// code and, a wait later, a break code.
std::string ship_moved_right(const RunResult& r) {
  std::smatch m;
  if (!std::regex_search(r.output, m, std::regex("ship at (\\d+)"))) return "no ship position";
  return std::stoi(m[1]) > 320 ? "" : "the ship stayed at " + m[1].str();
}

// The fade leaves every colour number drawn showing black.
std::string faded_to_black(const RunResult& r) {
  const auto it = r.frames.find("last_rgb_colours");
  if (it == r.frames.end() || it->second != 1)
    return "the last frame shows " + std::to_string(it == r.frames.end() ? -1 : it->second) +
           " colours, not only black";
  return "";
}

// clock() counts the time the program waited for its keys: the stopwatch ran and the game was
// played for at least the 0.3 s before the keys that end them.
std::string timed_by_the_clock(const RunResult& r) {
  std::smatch m;
  if (!std::regex_search(r.output, m, std::regex("(\\d+\\.\\d) s"))) return "no time in its output";
  return std::stod(m[1]) >= 0.3 ? "" : "clock() counted only " + m[1].str() + " s";
}

const std::vector<Program>& programs() {
  static const std::vector<Program> list = {
      {"snake.c",
       {{200, kDown}, {300, kLeft}, {300, "\x1b"}},
       kAnyStatus,
       "You quit\\. Your score: \\d+",
       2000,
       4},
      {"analog_clock.c", {{400, "x"}}, 0, "Clock stopped at \\d\\d:\\d\\d:\\d\\d", 50000, 6},
      {"sales_chart.c", {{100, " "}, {100, " "}}, 0, "", 5000, 6},
      {"mandelbrot.c",
       {{1500, ""}},
       0,
       "EGAVGA driver, mode 2 of 2\\n\\d+ points inside",
       100000,
       15},
      {"mouse_paint.c",
       {{50, " " + repeat(kRight, 10) + repeat(kDown, 10) + repeat(kLeft, 10) + repeat(kUp, 10) +
                 " " + repeat(kRight, 3) + repeat(kDown, 3) + "4f\x1b"}},
       0,
       "Bye!",
       3000,
       16},
      {"tower_of_hanoi.c", {{50, "3\n"}}, kAnyStatus, "3 disks moved in 7 moves", 2000, 8},
      {"starfield.c", {{400, "q"}}, 0, "\\d+ frames", 100, 3},
      {"palette_cycle.c", {{400, "x"}}, 0, "\\d+ palette cycles", 100000, 16},
      {"shapes_menu.c",
       {{100, "1"},
        {100, "320 240 100\n"},
        {200, "x"},
        {100, "2"},
        {100, "100 100 300 200\n"},
        {200, "x"},
        {100, "5"}},
       0,
       "2 shapes drawn. Bye.",
       3000,
       2},
      {"student_records.c",
       {{50, "1Ada Lovelace\r7\r91\rx"}, {100, "1Alan Turing\r12\r79\rx"}, {100, "3x2x4"}},
       0,
       "Average marks: 85\\.00[^]*Goodbye\\.",
       0,
       0},
      {"keyboard_invaders.c",
       {{200, repeat(kRight, 5)}, {100, "   "}, {300, "\x1b"}},
       kAnyStatus,
       "Shots 3, hits \\d+, ship at \\d+",
       2000,
       4},
      {"breakout.cpp",
       {{100, kLeft}, {100, kLeft}, {200, kRight}, {300, "\x1b"}},
       0,
       "Final score: \\d+",
       10000,
       7},
      {"bouncing_balls.cpp", {{400, "x"}}, 0, "\\d+ frames drawn", 3000, 8},
      {"sine_plotter.cpp", {{100, " "}}, 0, "Plotted \\d+ points", 2000, 5},
      {"font_showcase.cpp", {{100, repeat(" ", 11)}}, 0, "11 of 11 fonts shown", 2000, 4},
      {"ufo_attack.c",
       {{200, std::string(kLeft) + kLeft + " "}, {300, repeat(kRight, 3)}, {100, "\x1b"}},
       kAnyStatus,
       "Shots: 1  Hits: \\d+",
       1500,
       8},
      {"meteor_storm.c",
       {{300, std::string(kLeft) + kLeft}, {200, kRight}, {200, "q"}, {100, "x"}},
       kAnyStatus,
       "Score \\d+ in \\d+\\.\\d seconds",
       5000,
       5},
      {"stopwatch.cpp", {{400, "q"}}, 0, "Stopped at \\d+\\.\\d s after 0 presses", 1000, 3},
      {"shape_zoo.cpp", {{0, "4\n"}, {100, "x"}, {100, "y"}}, 0, "12 shapes drawn", 8000, 4},
      {"window_panels.c",
       {{100, "x"}, {100, "y"}},
       kAnyStatus,
       "Last viewport 320 240 639 479 clip 0",
       200000,
       8},
      {"rainfall_3d.c",
       {{100, "x"}},
       0,
       "total 817 mm, title \\d+ high, pattern 12 colour 14 first byte F0",
       30000,
       9},
      // Colours 1-15 only come from the pixels it sets through the video BIOS.
      {"box_menu.c",
       {{100, "\r"}, {100, std::string(kDown) + "\r"}, {100, repeat(kDown, 2) + "\r"}},
       kAnyStatus,
       "3 picks, last Quit    , 1 ticks",
       8000,
       14},
      {"popup_menu.c",
       {{100, repeat(kDown, 2)}, {100, "\r"}},
       0,
       "Chose 2 \\(Options\\), screen restored: yes",
       0,
       0},
      // gets stops at the end of its 20 characters; the rest of the name goes.
      {"report_card.cpp",
       {{0, "Grace Brewster Murray Hopper\n71 88 93\n"}, {200, "x"}},
       0,
       "Grace Brewster Murr: total 252",
       30000,
       5},
      {"mode_info.c",
       {{100, "abcde"}},
       0,
       "mode 0 was 640 x 400, 16 colours\\nmode 1 was 640 x 400, 16 colours\\nmode 2 was 640 x "
       "480, 16 colours",
       2000,
       2},
  };
  return list;
}

// What some programs promise beyond their output and picture.
const std::map<std::string, Check>& checks() {
  static const std::map<std::string, Check> list = {
      {"keyboard_invaders", ship_moved_right},
      {"palette_cycle", faded_to_black},
      {"meteor_storm", timed_by_the_clock},
      {"stopwatch", timed_by_the_clock},
  };
  return list;
}

// Programs that fail today for an open gap of the platform, with the gap: their tests are
// skipped while they fail. A mark goes when its gap closes.
const std::map<std::string, std::string>& known_gaps() {
  static const std::map<std::string, std::string> list = {};
  return list;
}

std::map<std::string, long> read_frames(const fs::path& report) {
  std::map<std::string, long> facts;
  std::ifstream in(report);
  std::string key, value;
  while (in >> key >> value) facts[key] = std::atol(value.c_str());
  return facts;
}

// Runs the program in `dir`, headless, typing the keys; killed after `limit`.
RunResult run_program(const fs::path& binary, const fs::path& dir, const std::vector<Keys>& keys,
                      std::chrono::milliseconds limit) {
  RunResult r;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
  const fs::path report = dir / "frames.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (chdir(dir.c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("CLASSIC_FRAME_REPORT", report.c_str(), 1);
    // To look at what a program drew: CLASSIC_PROGRAMS_FRAMES=folder keeps its fullest frame.
    if (const char* keep = getenv("CLASSIC_PROGRAMS_FRAMES"))
      setenv("CLASSIC_FRAME_PNG", (fs::path(keep) / (binary.filename().string() + ".png")).c_str(),
             1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // old programs never free what they take
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);

  const auto start = Clock::now();
  auto next_keys = start;
  size_t step = 0;
  int keys_fd = in[1];
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    const auto now = Clock::now();
    if (now - start > limit) break;
    while (keys_fd >= 0 && step < keys.size() &&
           now >= next_keys + std::chrono::milliseconds(keys[step].after_ms)) {
      next_keys += std::chrono::milliseconds(keys[step].after_ms);
      const std::string& b = keys[step].bytes;
      if (!b.empty() && write(keys_fd, b.data(), b.size()) < 0) {
        close(keys_fd);
        keys_fd = -1;
      }
      step++;
    }
    if (keys_fd >= 0 && step == keys.size()) {
      close(keys_fd);
      keys_fd = -1;
    }
    pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    poll(p, 2, 10);
    char buffer[4096];
    for (int i = 0; i < 2; i++) {
      if ((p[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t n = read(p[i].fd, buffer, sizeof buffer);
      std::string& into = i == 0 ? r.output : r.errors;
      if (n > 0 && into.size() < (1 << 20)) into.append(buffer, static_cast<size_t>(n));
      if (n <= 0) (i == 0 ? out_open : err_open) = false;
    }
  }
  int wstatus = 0;
  for (;;) {
    if (waitpid(pid, &wstatus, WNOHANG) == pid) {
      r.finished = !(out_open || err_open) || Clock::now() - start <= limit;
      break;
    }
    if (Clock::now() - start > limit) {
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (keys_fd >= 0) close(keys_fd);
  close(out[0]);
  close(err[0]);
  if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) r.signal = WTERMSIG(wstatus);
  r.frames = read_frames(report);
  return r;
}

// Compiles the program with brixcc into `dir`, with the frame witness beside it; returns the
// program, or an empty path and the compiler's and linker's complaints in `complaints`.
fs::path compile(const std::string& source, const fs::path& dir, std::string& complaints) {
  const fs::path binary = dir / fs::path(source).stem();
  const fs::path log = dir / "build.log";
  const std::string command = std::string("CC='") + CLASSIC_CC + "' CXX='" + CLASSIC_CXX + "' '" +
                              CLASSIC_BRIXCC + "' '" + CLASSIC_SOURCE_DIR + "/" + source + "' '" +
                              CLASSIC_WITNESS +
                              "' -Wl,--wrap=getch -Wl,--wrap=delay -Wl,--wrap=closegraph -o '" +
                              binary.string() + "' > '" + log.string() + "' 2>&1";
  const bool built = std::system(command.c_str()) == 0 && fs::exists(binary);
  std::ifstream in(log);
  const std::regex complaint("error|undefined reference|implicit declaration|multiple definition");
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    if (!std::regex_search(line, complaint)) continue;
    const size_t at = line.find(source);
    const std::string where = at == std::string::npos ? line : line.substr(at);
    if (seen.insert(where).second && seen.size() <= 20) complaints += "  " + where + "\n";
  }
  return built ? binary : fs::path();
}

// Everything that went wrong, one line each; empty when the program did as it should.
std::string faults(const Program& p, const RunResult& r) {
  std::ostringstream f;
  if (!r.finished) f << "did not end within the 10 s allowed (killed)\n";
  if (r.finished && r.signal != 0)
    f << "ended by signal " << r.signal << " (" << strsignal(r.signal) << ")\n";
  if (r.finished && r.signal == 0 && p.status != kAnyStatus && r.status != p.status)
    f << "exit status " << r.status << ", expected " << p.status << "\n";
  if (!std::regex_search(r.output, std::regex(p.output)))
    f << "output lacks /" << p.output << "/\n";
  const long ink = r.frames.count("most_ink") ? r.frames.at("most_ink") : 0;
  const long colours = r.frames.count("most_colours") ? r.frames.at("most_colours") : 0;
  if (!r.finished) {
    f << "(what it showed is unknown: a killed program writes no frame report)\n";
    return f.str();
  }
  if (ink < p.min_ink) f << "drew " << ink << " pixels at most, expected " << p.min_ink << "\n";
  if (colours < p.min_colours)
    f << "showed " << colours << " colours at most, expected " << p.min_colours << "\n";
  return f.str();
}

std::string tail(const std::string& s, size_t n) {
  return s.size() <= n ? s : "..." + s.substr(s.size() - n);
}

// Builds and runs the program; everything that went wrong, with what it printed.
std::string build_and_run(const Program& p, Check check) {
  brix::test::TempFolder dir("brix-classic");
  std::string complaints;
  const fs::path binary = compile(p.source, dir.path(), complaints);
  if (binary.empty()) return "did not build:\n" + complaints;
  const RunResult r = run_program(binary, dir.path(), p.keys, std::chrono::seconds(10));
  std::string problem = faults(p, r);
  if (check != nullptr && r.finished) {
    const std::string more = check(r);
    if (!more.empty()) problem += more + "\n";
  }
  if (problem.empty()) return "";
  return problem + "standard output: " + tail(r.output, 600) +
         "\nstandard error: " + tail(r.errors, 600) + "\n";
}

// Fails with the problem, or skips while the case's known gap stays open.
void judge(const std::string& name, const std::string& problem) {
  if (const auto gap = known_gaps().find(name); gap != known_gaps().end()) {
    if (!problem.empty()) GTEST_SKIP() << "known gap: " << gap->second << "\n" << problem;
    std::cout << "passes now: its known-gap mark (" << gap->second << ") can go\n";
  }
  if (!problem.empty()) ADD_FAILURE() << name << ": " << problem;
}

class ClassicProgram : public testing::TestWithParam<Program> {};

TEST_P(ClassicProgram, BuildsUnchangedAndRunsHeadless) {
  const Program& p = GetParam();
  const auto check = checks().find(p.name());
  judge(p.name(), build_and_run(p, check == checks().end() ? nullptr : check->second));
}

INSTANTIATE_TEST_SUITE_P(Corpus, ClassicProgram, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<Program>& info) {
                           return info.param.name();
                         });

// When the typed keys run out, getch takes ESC so that a run without enough keys ends; a game
// that reads the keyboard only through its interrupt 9 handler gets that ESC too.
TEST(CorpusKeysRunOut, AKeyboardHandlerGetsTheEscapeThatEndsTheInput) {
  judge("keyboard_invaders without keys",
        build_and_run(
            {"keyboard_invaders.c", {}, kAnyStatus, "Shots 0, hits 0, ship at 320", 2000, 4},
            nullptr));
}

}  // namespace
