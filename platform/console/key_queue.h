// The keyboard buffer: key codes in the order getch hands them out.
#pragma once

#include <deque>
#include <vector>

#include "platform/console/key_codes.h"

namespace brix::console {

class KeyQueue {
 public:
  // Appends a key press: its ASCII code, or 0 and then the scan code of an extended key.
  void push(Key key) {
    if (key.extended) codes_.push_back(0);
    codes_.push_back(key.code);
    if (keep_recent_ && recent_.size() < kMaxRecent) recent_.push_back(key);
  }
  bool empty() const { return codes_.empty(); }
  // The next code; the queue must not be empty.
  int pop() {
    const int code = codes_.front();
    codes_.pop_front();
    return code;
  }
  void clear() { codes_.clear(); }

  // Keeps a copy of the keys waiting now and of those pushed from now on, for take_recent (a
  // reader of scan codes), or stops and forgets them.
  void keep_recent(bool keep) {
    if (keep && !keep_recent_) {
      for (size_t i = 0; i < codes_.size() && recent_.size() < kMaxRecent; ++i) {
        const bool extended = codes_[i] == 0 && i + 1 < codes_.size();
        recent_.push_back(extended ? extended_key(codes_[++i]) : ascii_key(codes_[i]));
      }
    }
    keep_recent_ = keep;
    if (!keep) recent_.clear();
  }
  // The keys pushed since the last call (at most the first kMaxRecent of them).
  std::vector<Key> take_recent() {
    std::vector<Key> keys;
    keys.swap(recent_);
    return keys;
  }

 private:
  static constexpr size_t kMaxRecent = 256;

  std::deque<int> codes_;
  bool keep_recent_ = false;
  std::vector<Key> recent_;
};

}  // namespace brix::console
