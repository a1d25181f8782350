// The keyboard buffer: key codes in the order getch hands them out.
#pragma once

#include <deque>

#include "platform/console/key_codes.h"

namespace brix::console {

class KeyQueue {
 public:
  // Appends a key press: its ASCII code, or 0 and then the scan code of an extended key.
  void push(Key key) {
    if (key.extended) codes_.push_back(0);
    codes_.push_back(key.code);
  }
  bool empty() const { return codes_.empty(); }
  // The next code; the queue must not be empty.
  int pop() {
    const int code = codes_.front();
    codes_.pop_front();
    return code;
  }
  void clear() { codes_.clear(); }

 private:
  std::deque<int> codes_;
};

}  // namespace brix::console
