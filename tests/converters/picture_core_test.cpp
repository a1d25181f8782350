// The picture conversion core on sources in memory: lengths the file format fixes, for sizes a
// process test could not write to disk.
#include <gtest/gtest.h>

#include <sstream>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_conversion.h"

namespace {

// Counts what it receives and keeps the first bytes.
class CountingSink : public file_replacement::ByteSink {
 public:
  void write_at(std::uint64_t, std::span<const std::uint8_t> bytes) override {
    for (std::uint8_t b :
         bytes.first(std::min<std::size_t>(bytes.size(), 16 - std::min<std::size_t>(16, count_)))) {
      head_.push_back(b);
    }
    count_ += bytes.size();
    last_ = bytes.empty() ? last_ : bytes.back();
  }
  std::uint64_t count_ = 0;
  std::vector<std::uint8_t> head_;
  std::uint8_t last_ = 0;
};

TEST(PictureCore, LargestPictureHasItsFullLength) {
  std::vector<std::uint8_t> header(54, 0);
  header[10] = 54;
  header[14] = 40;
  header[18] = header[19] = 0xFF;
  header[22] = header[23] = 0xFF;
  header[28] = 8;
  bmpconv::MemorySource source(header);
  const auto fields = bmpconv::read_header_fields(source);
  ASSERT_TRUE(fields.has_value());
  CountingSink sink;
  std::ostringstream report;
  EXPECT_EQ(bmpconv::convert_picture(*fields, source, sink, report),
            bmpconv::PictureRun::converted);
  EXPECT_EQ(sink.count_, 11u + 768u + 65535ull * 65535ull);
  EXPECT_EQ(sink.last_, 0xFF);
  EXPECT_EQ(sink.head_[1], 0xFF ^ bmpconv::kPictureScrambleKey);
  EXPECT_NE(report.str().find("[4294836225=4194176k]"), std::string::npos);
}

}  // namespace
