// The destination of a conversion, replaced so that a refused or failed run loses nothing.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "picture_io.h"

namespace bmpconv {

// A regular destination (or a new one) is written as a temporary file beside the file a link
// chain ends at, and renamed over it only by commit. Where no file can be made beside it (a
// folder the user may not write), the existing file is written in place instead, once the caller
// calls start_in_place. A device is written
// directly; a pipe or socket is refused, since opening one may wait for the other end.
class ReplacementFile : public ByteSink {
 public:
  enum class Placement { beside, in_place, direct };

  // Opens the destination for writing without changing it; nothing when it cannot be (errno
  // says why).
  static std::unique_ptr<ReplacementFile> open(const std::string& destination);
  ~ReplacementFile() override;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  Placement placement() const { return placement_; }
  // For in_place: empties the old file; from here on a run that does not commit leaves it empty,
  // so no part of a picture is left that a reader could take for a whole one.
  void start_in_place();
  void write(std::span<const std::uint8_t> bytes) override;
  // Closes the file and puts it in the destination's place.
  void commit();

 private:
  ReplacementFile(int fd, Placement placement, std::string temporary, std::string target)
      : fd_(fd),
        placement_(placement),
        temporary_(std::move(temporary)),
        target_(std::move(target)) {}
  int fd_;
  Placement placement_;
  bool started_ = false;   // in_place: the old content is gone
  std::string temporary_;  // beside: the file renamed over the target
  std::string target_;
};

}  // namespace bmpconv
