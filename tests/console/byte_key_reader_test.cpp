/*
 * Checks how ByteKeyReader turns raw bytes, from a string or a descriptor, into the codes getch
 * hands out. The tests put bytes into a string or a pipe, call read to fill a KeyQueue, and
 * compare the drained codes and ended() with what is expected. An extended key arrives as two
 * codes, 0 and then its scan code.
 */
#include "platform/console/byte_key_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

using brix::console::ByteKeyReader;
using brix::console::KeyQueue;

std::vector<int> drain(KeyQueue& q) {
  std::vector<int> codes;
  while (!q.empty()) codes.push_back(q.pop());
  return codes;
}

class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
  ~Pipe() {
    close_writer();
    ::close(fds_[0]);
  }
  void write(const std::string& bytes) {
    ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void close_writer() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    // Marks the end as closed, so that the destructor's own call does not close the same
    // descriptor number twice.
    fds_[1] = -1;
  }
  int reader() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
};

TEST(ByteKeyReader, StringInputEndsAfterItsKeys) {
  ByteKeyReader reader(std::string_view("x\x1b[B"));
  EXPECT_FALSE(reader.ended());
  KeyQueue q;
  EXPECT_TRUE(reader.read(q, 0));
  EXPECT_TRUE(reader.ended());
  EXPECT_EQ(drain(q), (std::vector<int>{'x', 0, 80}));
}

TEST(ByteKeyReader, SequenceSplitAcrossWritesIsOneKey) {
  Pipe pipe;
  ByteKeyReader reader(pipe.reader());
  KeyQueue q;
  // Both writes are in the pipe before the read, which finds ESC [ C as three bytes in a row.
  pipe.write("\x1b[");
  pipe.write("C");
  reader.read(q, 0);
  EXPECT_EQ(drain(q), (std::vector<int>{0, 77}));
  EXPECT_FALSE(reader.ended());
}

TEST(ByteKeyReader, LoneEscapeCountsAfterAPause) {
  Pipe pipe;
  ByteKeyReader reader(pipe.reader());
  KeyQueue q;
  pipe.write("\x1b");
  // The writer is still open, so more bytes could follow the ESC; it must come out as key 27 all
  // the same.
  reader.read(q, 0);
  EXPECT_EQ(drain(q), (std::vector<int>{27}));
  EXPECT_FALSE(reader.ended());
}

TEST(ByteKeyReader, TakesOnlyTheNextKeyAndLeavesTheRestUnread) {
  Pipe pipe;
  ByteKeyReader reader(pipe.reader());
  KeyQueue q;
  // Nine bytes: the first read takes the three of the left arrow, the second takes 'a', and five
  // stay in the pipe.
  pipe.write("\x1b[Dab 42\n");
  reader.read(q, 0);
  EXPECT_EQ(drain(q), (std::vector<int>{0, 75}));
  reader.read(q, 0);
  EXPECT_EQ(drain(q), (std::vector<int>{'a'}));
  char rest[16] = {};
  EXPECT_EQ(::read(pipe.reader(), rest, sizeof rest), 5) << "what the program reads itself";
  EXPECT_STREQ(rest, "b 42\n");
}

TEST(ByteKeyReader, NothingWaitingReadsNothing) {
  Pipe pipe;
  ByteKeyReader reader(pipe.reader());
  KeyQueue q;
  EXPECT_TRUE(reader.read(q, 0));
  EXPECT_TRUE(q.empty());
  EXPECT_FALSE(reader.ended());
}

TEST(ByteKeyReader, EndOfPipeIsEndOfInput) {
  Pipe pipe;
  ByteKeyReader reader(pipe.reader());
  KeyQueue q;
  pipe.write("k\x1b[");
  pipe.close_writer();
  // The first read gives 'k'. The second meets the end inside a sequence, so its two bytes become
  // the keys 27 and '['.
  reader.read(q, -1);
  reader.read(q, -1);
  EXPECT_EQ(drain(q), (std::vector<int>{'k', 27, '['}));
  EXPECT_TRUE(reader.ended());
}

TEST(ByteKeyReader, UnreadableDescriptorEndsTheInput) {
  ByteKeyReader reader(-1);
  KeyQueue q;
  reader.read(q, 0);
  EXPECT_TRUE(reader.ended());
}

}  // namespace
