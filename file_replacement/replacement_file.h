// The destination of a conversion, replaced so that a refused, failed or interrupted run loses
// nothing.
#pragma once

#include <memory>
#include <string>

#include "file_replacement/byte_sink.h"

namespace file_replacement {

// A regular destination (or a new one) is written as a temporary file beside the file a link
// chain ends at, and renamed over it only by commit; where the folder refuses that rename (a
// sticky folder and another user's file), commit copies the finished file into the destination
// in place. Where no file can be made beside it (a folder the user may not write), the existing
// file is written in place instead: the caller first makes sure the run cannot be refused, then
// calls start_in_place. A device is written directly; a pipe or socket is refused, since opening
// one may wait for the other end. A signal that ends the program removes the temporary file, or
// empties a file written in place.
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
  // For in_place: waits until no other run writes the file in place, then empties it; from here
  // on a run that does not commit leaves it empty, so no part of a file is left that a reader
  // could take for a whole one.
  void start_in_place();
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
  std::uint64_t copy_at(std::uint64_t offset, int source_fd, std::uint64_t source_offset,
                        std::uint64_t length) override;
  // Closes the file and puts it in the destination's place.
  void commit();

 private:
  ReplacementFile(int fd, Placement placement, std::string target)
      : fd_(fd), placement_(placement), target_(std::move(target)) {}
  void copy_into_target_in_place();
  void forget_temporary();

  int fd_;
  Placement placement_;
  std::string target_;
  bool started_ = false;              // in place: the old content is gone
  int folder_fd_ = -1;                // beside: the folder of the target and of the temporary file
  std::string temporary_;             // beside: the temporary file's name in that folder
  std::uint64_t sequential_end_ = 0;  // direct: where the next plain write lands
};

}  // namespace file_replacement
