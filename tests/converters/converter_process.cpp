/*
 * Starts a program as a child process, waits for it and hands back its exit status, signal, output
 * and peak memory, and prepares the folders and files that tests run it in. The run helpers all
 * end in run_program, which makes a RunningProgram and waits for it at once; a caller that needs
 * the process id while the child runs holds a RunningProgram itself and calls wait() once. An
 * UnprivilegedCommand rewrites a command line first, and its skip reason must be looked at before
 * its program and arguments are used. Objects that depend on a scratch folder must be declared
 * after it, so that they go before it does.
 */
#include "tests/converters/converter_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace converter_test {
namespace {

// Everything written to an unnamed file, read from its start.
std::string text_of(std::FILE* file) {
  std::string text;
  // The child wrote through a duplicate of this descriptor and so moved the shared offset to the
  // end; without going back to the start nothing would be read.
  std::rewind(file);
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  // Closing a tmpfile deletes it, so a stream can be read this way once.
  std::fclose(file);
  return text;
}

// The first folder on the way to path that users other than its owner may not traverse.
std::optional<std::filesystem::path> closed_folder_on_the_way(const std::filesystem::path& path) {
  // Made absolute so that the walk upwards passes through all the parents and ends at the root.
  const std::filesystem::path absolute = std::filesystem::absolute(path);
  for (std::filesystem::path folder = absolute.parent_path();; folder = folder.parent_path()) {
    struct stat status {};
    // A folder that cannot be examined counts as closed. With mode 0700, for example, 0700 & 0001
    // is 0 and the folder is returned. The walk goes from the inside out, so the result is the
    // closed folder nearest to path.
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return folder;
    if (folder == folder.root_path()) return std::nullopt;
  }
}

}  // namespace

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args,
                               const std::filesystem::path& folder) {
  // Output goes to files rather than pipes, so a long report can never block the child.
  output_ = std::tmpfile();
  errors_ = std::tmpfile();
  if (output_ == nullptr || errors_ == nullptr) {
    throw std::runtime_error("cannot make files for the output of " + program);
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must stay unchanged until posix_spawn has
  // returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the child before the program is executed, so the folder changes for the
  // child alone and the tests keep their own current folder.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_adddup2(&actions, fileno(output_), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(errors_), STDERR_FILENO);
  // posix_spawn returns an error number instead of setting errno; 0 means that pid_ now holds the
  // child.
  const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);
}

RunningProgram::~RunningProgram() {
  // A child nobody waited for is reaped here, so it cannot outlive the folder it works in. This
  // blocks until the child ends, as no signal is sent to it.
  if (pid_ > 0) wait();
}

ProcessResult RunningProgram::wait() {
  int status = 0;
  struct rusage usage {};
  // wait4 also gives the resource use of this one child, which waitpid would not.
  if (wait4(pid_, &status, 0, &usage) != pid_) throw std::runtime_error("lost a program");
  // Marks the child as reaped, so that the destructor does not wait for it again.
  pid_ = -1;
  ProcessResult result;
  // A program that returns 1 gives exit status 1 and signal 0; one ended by SIGTERM gives -1 and
  // 15.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // Read after the child has ended, when its output is complete.
  result.output = text_of(output_);
  result.errors = text_of(errors_);
  // Linux counts ru_maxrss in KiB, so it needs no conversion.
  result.peak_memory_kib = usage.ru_maxrss;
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

UnprivilegedCommand::UnprivilegedCommand(const std::string& program,
                                         const std::vector<std::string>& args,
                                         const std::filesystem::path& folder,
                                         const std::string& converter) {
  words_.push_back(program);
  words_.insert(words_.end(), args.begin(), args.end());
  const std::string setpriv = "/usr/bin/setpriv";
  const bool root = geteuid() == 0;
  if (root && access(setpriv.c_str(), X_OK) != 0) {
    // The words are left as given here; callers look at the reason and do not run them.
    skip_reason_ = "running as root without setpriv: no unprivileged user to run as";
    return;
  }
  const std::filesystem::path copy = programs_ / std::filesystem::path(converter).filename();
  std::filesystem::copy_file(converter, copy);
  std::filesystem::permissions(copy, std::filesystem::perms(0755));
  // Adding "." makes folder itself the parent of the path, so the check covers it as well as the
  // folders above it.
  for (const std::filesystem::path& reached : {copy, folder / "."}) {
    // A closed folder matters only when the user is about to change; otherwise the command runs as
    // the user who made the folders.
    if (const auto closed = closed_folder_on_the_way(reached); closed && root) {
      skip_reason_ = "the temporary folder lies in " + closed->string() +
                     ", which an unprivileged user cannot traverse";
      return;
    }
  }
  // Whole words are compared, so the converter is also found as an argument of a shell, but not
  // inside a longer script text.
  for (std::string& word : words_) {
    if (word == converter) word = copy.string();
  }
  // The original program moves behind these words, so program() now gives setpriv and args()
  // begins with its options.
  if (root)
    words_.insert(words_.begin(), {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
}

UnprivilegedRun run_unprivileged(const std::string& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& folder,
                                 const std::string& converter) {
  const UnprivilegedCommand command(program, args, folder, converter);
  if (!command.skip_reason().empty()) return {std::nullopt, command.skip_reason()};
  return {run_program(command.program(), command.args(), folder), ""};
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
  // mkdtemp replaces the X characters in pattern itself, which then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
  // mkdtemp gives mode 0700, which would keep the unprivileged user out.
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
  // Without write permission on the folder, an ordinary user could not delete its entries when the
  // scratch folder is removed.
  std::filesystem::permissions(path_, std::filesystem::perms(0755), ignored);
}

void LockedFolder::put(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  write_bytes(path_ / name, bytes);
  // Set after the file is made, since the umask may have taken bits away at creation.
  std::filesystem::permissions(path_ / name, std::filesystem::perms(0666));
}

void LockedFolder::lock() const {
  std::filesystem::permissions(path_, std::filesystem::perms(0555));
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
  // Opened at its end, so that the position tells the size. A file that cannot be opened gives the
  // same empty result as an empty file.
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
