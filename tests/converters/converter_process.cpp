#include "converter_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace converter_test {

ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder) {
  // Output goes to an unnamed file rather than a pipe, so a long report can never block the
  // child, and not into folder, which the program's user may not be allowed to write to.
  std::unique_ptr<FILE, int (*)(FILE*)> output_file(std::tmpfile(), &std::fclose);
  if (!output_file) throw std::runtime_error("cannot make a file for the output of " + program);
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_adddup2(&actions, fileno(output_file.get()), STDOUT_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost " + program);
  ProcessResult result;
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::rewind(output_file.get());
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, output_file.get())) > 0) {
    result.output.append(buffer, got);
  }
  result.peak_memory_kib = usage.ru_maxrss;
  return result;
}

namespace {

// The first folder on the way to path that users other than its owner may not traverse.
std::optional<std::filesystem::path> closed_folder_on_the_way(const std::filesystem::path& path) {
  const std::filesystem::path absolute = std::filesystem::absolute(path);
  for (std::filesystem::path folder = absolute.parent_path();; folder = folder.parent_path()) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return folder;
    if (folder == folder.root_path()) return std::nullopt;
  }
}

}  // namespace

UnprivilegedRun run_unprivileged(const std::string& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& folder,
                                 const std::string& converter) {
  const std::string setpriv = "/usr/bin/setpriv";
  if (geteuid() == 0 && access(setpriv.c_str(), X_OK) != 0) {
    return {std::nullopt, "running as root without setpriv: no unprivileged user to run as"};
  }
  const ScratchFolder programs;
  const std::filesystem::path copy = programs / std::filesystem::path(converter).filename();
  std::filesystem::copy_file(converter, copy);
  std::filesystem::permissions(copy, std::filesystem::perms(0755));
  for (const std::filesystem::path& reached : {copy, folder / "."}) {
    if (const auto closed = closed_folder_on_the_way(reached); closed && geteuid() == 0) {
      return {std::nullopt, "the temporary folder lies in " + closed->string() +
                                ", which an unprivileged user cannot traverse"};
    }
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  for (std::string& word : words) {
    if (word == converter) word = copy.string();
  }
  if (geteuid() != 0) {
    return {run_program(words[0], {words.begin() + 1, words.end()}, folder), ""};
  }
  words.insert(words.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups"});
  return {run_program(setpriv, words, folder), ""};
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

}  // namespace converter_test
