/*
 * Alternates two blocks between the caller and one writing thread. The caller fills one, submit
 * hands it over and switches to the other, waiting first if the previous write is still under way.
 * mutex_ guards the queued fields, and changed_ signals both new work and its end. A failed write
 * is rethrown by a later submit or finish.
 */
#include "file_replacement/overlapped_writer.h"

namespace file_replacement {

OverlappedWriter::OverlappedWriter(ByteSink& sink, std::size_t block_size) : sink_(sink) {
  blocks_[0].resize(block_size);
  blocks_[1].resize(block_size);
  writer_ = std::thread([this] { write_blocks(); });
}

OverlappedWriter::~OverlappedWriter() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wait_until_free(lock);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

std::span<std::uint8_t> OverlappedWriter::block() {
  return blocks_[filling_];
}

void OverlappedWriter::submit(std::uint64_t offset, std::size_t length) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wait_until_free(lock);
    if (failure_) std::rethrow_exception(failure_);
    queued_ = true;
    queued_offset_ = offset;
    queued_length_ = length;
    queued_block_ = filling_;
  }
  changed_.notify_all();
  // Only the caller uses filling_; the wait above made sure that the other block's write has
  // ended.
  filling_ = 1 - filling_;
}

void OverlappedWriter::finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  wait_until_free(lock);
  if (failure_) std::rethrow_exception(failure_);
}

void OverlappedWriter::wait_until_free(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !queued_; });
}

void OverlappedWriter::write_blocks() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return queued_ || stopping_; });
    if (!queued_) return;
    const std::span<const std::uint8_t> bytes(blocks_[queued_block_].data(), queued_length_);
    const std::uint64_t offset = queued_offset_;
    // The write runs without the lock; queued_ stays true, which keeps submit from replacing the
    // queued fields meanwhile.
    lock.unlock();
    std::exception_ptr failure;
    try {
      // After a failure later blocks are skipped, yet queued_ is still cleared, so nobody waits
      // forever.
      if (!failure_) sink_.write_at(offset, bytes);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure && !failure_) failure_ = failure;
    queued_ = false;
    changed_.notify_all();
  }
}

}  // namespace file_replacement
