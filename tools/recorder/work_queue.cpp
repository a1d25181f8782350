/*
 * Runs jobs under one mutex and one condition variable. Submitters waiting for room, idle workers
 * and drain share that variable, so every change wakes them all.
 */
#include "tools/recorder/work_queue.h"

namespace brix::recorder {

WorkQueue::WorkQueue(int workers, int backlog) : backlog_(static_cast<size_t>(backlog)) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkQueue::submit(std::function<void()> job) {
  if (threads_.empty()) {
    job();
    return;
  }
  {
    std::unique_lock lock(mutex_);
    // With a backlog of 10, an eleventh waiting job blocks its submitter until a worker takes one.
    changed_.wait(lock, [this] { return jobs_.size() < backlog_; });
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void WorkQueue::drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void WorkQueue::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to run
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Counted before the lock is released, so drain cannot mistake an empty queue for finished
    // work.
    ++running_;
    lock.unlock();
    changed_.notify_all();  // room in the backlog
    job();
    lock.lock();
    --running_;
    changed_.notify_all();
  }
}

}  // namespace brix::recorder
