/*
 * Splits paths at their last slash and follows symbolic links one at a time with lstat and
 * readlink, so the last target need not exist. final_target uses folder_of to place relative
 * links.
 */
#include "file_replacement/link_chain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace file_replacement {
namespace {

constexpr int kMostLinksFollowed = 40;

}  // namespace

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
  return path.substr(path.rfind('/') + 1);
}

std::string final_target(std::string path) {
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? path : std::string();
    if (!S_ISLNK(status.st_mode)) return path;
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length <= 0) return {};
    // readlink cuts a long target silently, so a full buffer counts as too long.
    if (static_cast<std::size_t>(length) >= link.size()) {
      errno = ENAMETOOLONG;
      return {};
    }
    const std::string points_to(link.data(), static_cast<std::size_t>(length));
    // A relative link is read from the folder that holds the link.
    path = points_to.front() == '/' ? points_to : folder_of(path) + "/" + points_to;
  }
  errno = ELOOP;
  return {};
}

}  // namespace file_replacement
