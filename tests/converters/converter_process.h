// Runs a converter as a program and collects what a user sees: exit status, standard output
// and standard error.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace converter_test {

// A fresh folder under the system's temporary folder, which every user may enter, removed with
// everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct ProcessResult {
  int exit_status = -1;  // -1 when the program did not exit normally
  int signal = 0;        // the signal that ended it, if one did
  std::string output;    // standard output, byte for byte
  std::string errors;    // standard error
  long peak_memory_kib = 0;
};

// A program started in folder, its standard output and error going to files of their own.
class RunningProgram {
 public:
  RunningProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::filesystem::path& folder);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  pid_t pid() const { return pid_; }
  ProcessResult wait();

 private:
  pid_t pid_ = -1;
  // Unnamed files, not in folder, which the program's user may not be allowed to write to.
  std::FILE* output_ = nullptr;
  std::FILE* errors_ = nullptr;
};

// Runs program with args in folder and waits for it.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder);

// Runs a shell script with args as its $0, $1, ... (the program first, then its arguments).
ProcessResult run_script(const std::string& script, const std::string& program,
                         const std::vector<std::string>& args, const std::filesystem::path& folder);

// A command run as a user without privileges, so that file and folder permissions hold for it:
// through setpriv as user and group 65534 when the tests run as root, directly otherwise. The
// build folder may lie where that user cannot go (a home folder of mode 700), so every word of
// the command equal to converter names a copy of it in a world-traversable scratch folder,
// which lives as long as this.
class UnprivilegedCommand {
 public:
  UnprivilegedCommand(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder, const std::string& converter);
  // Why the command cannot be arranged (for the test's skip); empty when it can.
  const std::string& skip_reason() const { return skip_reason_; }
  const std::string& program() const { return words_.front(); }
  std::vector<std::string> args() const { return {words_.begin() + 1, words_.end()}; }

 private:
  ScratchFolder programs_;
  std::string skip_reason_;
  std::vector<std::string> words_;
};

// An unprivileged run: its result, or why it could not be arranged (for the test's skip).
struct UnprivilegedRun {
  std::optional<ProcessResult> result;
  std::string skip_reason;
};

// Runs program as UnprivilegedCommand arranges it, in folder.
UnprivilegedRun run_unprivileged(const std::string& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& folder, const std::string& converter);

// Runs program with args under timeout(1), so that a program waiting forever fails the test
// (exit status 124) instead of stopping the suite.
ProcessResult run_with_time_limit(const std::string& program, const std::vector<std::string>& args,
                                  const std::filesystem::path& folder);

// A shell script that limits the size of the files its program writes to 100 KiB, so that a
// write to a regular file fails part-way, as on a full disk.
inline const std::string kLimitFileSize = "ulimit -f 100; trap '' XFSZ; exec \"$0\" \"$@\"";

// A folder "locked" in a scratch folder that nobody but root may write to once locked, while
// the files in it stay readable and writable for everyone; unlocked again when it goes, so that
// the scratch folder can be removed.
class LockedFolder {
 public:
  explicit LockedFolder(const ScratchFolder& scratch);
  ~LockedFolder();
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  // Puts bytes in a file of the folder, readable and writable for every user.
  void put(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  void lock() const;
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::size_t entries_in(const std::filesystem::path& folder);
// The inode of file, to tell a file written in place from one put in its place.
ino_t inode_of(const std::filesystem::path& file);

}  // namespace converter_test
