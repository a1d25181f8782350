// Runs a converter as a program and collects what a user sees: exit status and standard output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace converter_test {

struct ProcessResult {
  int exit_status = -1;  // -1 when the program did not exit normally
  std::string output;    // standard output, byte for byte
  long peak_memory_kib = 0;
};

// Runs program with args in folder and waits for it.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder);

// An unprivileged run: its result, or why it could not be arranged (for the test's skip).
struct UnprivilegedRun {
  std::optional<ProcessResult> result;
  std::string skip_reason;
};

// Runs program as a user without privileges, so that file and folder permissions hold for it:
// through setpriv as user and group 65534 when the tests run as root, directly otherwise.
// The build folder may lie where that user cannot go (a home folder of mode 700), so every word
// of the command equal to converter names a copy of it in a world-traversable scratch folder.
UnprivilegedRun run_unprivileged(const std::string& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& folder, const std::string& converter);

// Runs program with args under timeout(1), so that a program waiting forever fails the test
// (exit status 124) instead of stopping the suite.
ProcessResult run_with_time_limit(const std::string& program, const std::vector<std::string>& args,
                                  const std::filesystem::path& folder);

// A fresh folder under the system's temporary folder that every user may traverse (mode 755),
// removed with everything in it.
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

}  // namespace converter_test
