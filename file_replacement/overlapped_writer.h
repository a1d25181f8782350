// Writing a block on a thread of its own while the next block is made, so that making the
// bytes and the system's copy of them into the file overlap.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "file_replacement/byte_sink.h"

namespace file_replacement {

class OverlappedWriter {
 public:
  OverlappedWriter(ByteSink& sink, std::size_t block_size);
  // Waits for the last write; a failure then is dropped (call finish to hear of it).
  ~OverlappedWriter();
  OverlappedWriter(const OverlappedWriter&) = delete;
  OverlappedWriter& operator=(const OverlappedWriter&) = delete;

  // The block to fill next, of block_size bytes; free once the write before last has ended.
  std::span<std::uint8_t> block();
  // Writes the first length bytes of block() at offset, in the background.
  void submit(std::uint64_t offset, std::size_t length);
  // Waits until every write has ended; rethrows the first one that failed.
  void finish();

 private:
  void write_blocks();
  void wait_until_free(std::unique_lock<std::mutex>& lock);

  ByteSink& sink_;
  std::vector<std::uint8_t> blocks_[2];
  int filling_ = 0;  // the block the caller fills

  std::mutex mutex_;
  std::condition_variable changed_;
  bool queued_ = false;  // a block waits for, or is in, the writing thread
  bool stopping_ = false;
  std::uint64_t queued_offset_ = 0;
  std::size_t queued_length_ = 0;
  int queued_block_ = 0;
  std::exception_ptr failure_;
  std::thread writer_;
};

}  // namespace file_replacement
