// Paths of a destination: the file a chain of symbolic links ends at, and its folder.
#pragma once

#include <string>

namespace file_replacement {

// The folder part of path: "." for a bare name, "/" for a file in the root.
std::string folder_of(const std::string& path);

// The part of path behind its last slash.
std::string name_of(const std::string& path);

// The file a chain of symbolic links ends at, whether or not it exists yet, so that a link
// stays a link and a dangling one gets its file made; empty when the chain cannot be followed
// (errno says why; a chain of more than 40 links is taken for a loop, as the kernel does).
std::string final_target(std::string path);

}  // namespace file_replacement
