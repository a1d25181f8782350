#include "tests/converters/converter_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace converter_test {
namespace {

std::string text_of(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = read_bytes(file);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::filesystem::path& folder) {
  // Output goes to files rather than pipes, so a long report can never block the child. They
  // lie outside folder, so that they never count among its entries.
  static std::atomic<int> runs{0};
  const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(runs++);
  output_file_ = std::filesystem::temp_directory_path() / ("converter-out-" + tag);
  errors_file_ = std::filesystem::temp_directory_path() / ("converter-err-" + tag);
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_file_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) wait();
}

ProcessResult RunningProgram::wait() {
  int status = 0;
  struct rusage usage {};
  if (wait4(pid_, &status, 0, &usage) != pid_) throw std::runtime_error("lost a program");
  pid_ = -1;
  ProcessResult result;
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.output = text_of(output_file_);
  result.errors = text_of(errors_file_);
  result.peak_memory_kib = usage.ru_maxrss;
  std::filesystem::remove(output_file_);
  std::filesystem::remove(errors_file_);
  return result;
}

ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder) {
  return RunningProgram(program, args, folder).wait();
}

ProcessResult run_script(const std::string& script, const std::string& program,
                         const std::vector<std::string>& args,
                         const std::filesystem::path& folder) {
  std::vector<std::string> words{"-c", script, program};
  words.insert(words.end(), args.begin(), args.end());
  return run_program("/bin/sh", words, folder);
}

std::optional<std::vector<std::string>> unprivileged(const std::string& program,
                                                     const std::vector<std::string>& args) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  if (geteuid() != 0) return words;
  const std::string setpriv = "/usr/bin/setpriv";
  if (access(setpriv.c_str(), X_OK) != 0) return std::nullopt;
  words.insert(words.begin(), {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
  return words;
}

std::optional<ProcessResult> run_unprivileged(const std::string& program,
                                              const std::vector<std::string>& args,
                                              const std::filesystem::path& folder) {
  const auto words = unprivileged(program, args);
  if (!words) return std::nullopt;
  return run_program(words->front(), {words->begin() + 1, words->end()}, folder);
}

ProcessResult run_with_time_limit(const std::string& program, const std::vector<std::string>& args,
                                  const std::filesystem::path& folder) {
  std::vector<std::string> words{"10", program};
  words.insert(words.end(), args.begin(), args.end());
  return run_program("/usr/bin/timeout", words, folder);
}

ScratchFolder::ScratchFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "converters-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
  std::filesystem::permissions(path_, std::filesystem::perms(0755));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

LockedFolder::LockedFolder(const ScratchFolder& scratch) : path_(scratch / "locked") {
  std::filesystem::create_directory(path_);
}

LockedFolder::~LockedFolder() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms(0755), ignored);
}

void LockedFolder::put(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  write_bytes(path_ / name, bytes);
  std::filesystem::permissions(path_ / name, std::filesystem::perms(0666));
}

void LockedFolder::lock() const {
  std::filesystem::permissions(path_, std::filesystem::perms(0555));
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void write_bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::size_t entries_in(const std::filesystem::path& folder) {
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  return entries;
}

ino_t inode_of(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return 0;
  return status.st_ino;
}

}  // namespace converter_test
