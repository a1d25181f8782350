#include "tests/converters/text_cases.h"

namespace converter_test {
namespace {

Bytes every_byte_value() {
  Bytes text;
  for (int i = 0; i < 256; ++i) text.push_back(static_cast<std::uint8_t>(i));
  return text;
}

}  // namespace

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<TextCase> kTexts{
    TextCase{"Empty", {}, 1},
    TextCase{"ThirtyCrlfLines", repeated("ab\r\n", 30), 1},
    TextCase{"ThirtyOneCrlfLines", repeated("ab\r\n", 31), 2},
    TextCase{"SixtyTwoCrlfLines", repeated("ab\r\n", 62), 3},
    TextCase{"PageCompletedByLastByteIsEmpty", repeated("xy\r", 31), 2},
    TextCase{"LineFeedsAloneAreOnePage", repeated("a line\n", 5000), 1},
    TextCase{"FiveHundredEightyEightCarriageReturns", repeated("z\r\n", 588), 19},
    TextCase{"EndOfFileMarkGb2312AndEveryByte",
             joined(Bytes{'a', 26, 'b', 0xC4, 0xE3, 0xBA, 0xC3, 13, 10}, every_byte_value()), 1},
    // The last page start sits at the largest offset an entry holds.
    TextCase{"PageStartAt65535", joined(run_of('a', 65494 - 30), run_of('\r', 31)), 2},
    // Lines spread over several read blocks keep their count across block ends.
    TextCase{"LinesAcrossBlocks",
             joined(joined(repeated("q\r", 31 * 18), run_of('x', 1200000)),
                    joined(run_of('\r', 10), joined(run_of('y', 1200000), run_of('\r', 20)))),
             19},
};

}  // namespace converter_test
