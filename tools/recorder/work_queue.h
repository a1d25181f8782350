// Jobs run by a fixed set of worker threads, in the order they were handed in. With no workers
// a job runs at once in the caller, so one code path serves every thread count.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brix::recorder {

class WorkQueue {
 public:
  // `workers` threads; submit waits while more than `backlog` jobs are waiting, which bounds
  // the memory that queued frames take.
  explicit WorkQueue(int workers, int backlog = 8);
  ~WorkQueue();  // runs what is queued, then ends the workers
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  void submit(std::function<void()> job);
  // Returns when every job handed in so far has finished.
  void drain();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t backlog_;
  int running_ = 0;
  bool stopping_ = false;
};

}  // namespace brix::recorder
