/*
 * Splits one page into display lines in a single pass, counting character cells as it goes. The
 * lines keep the text's own byte encoding, so GB2312 pairs stay as two bytes.
 */
#include "brixview/text_pages.h"

#include "brixview/text_decoding.h"

namespace brixview {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kTab = 9;

}  // namespace

std::vector<std::string> page_lines(std::span<const std::uint8_t> page, bool first_page,
                                    int columns) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  // A carriage return and line feed may be split by the page boundary; the line already ended on
  // the previous page.
  if (!first_page && !page.empty() && page[0] == kLineFeed) i = 1;
  std::string line;
  int cells = 0;
  bool open = false;  // a line has begun and not ended
  for (; i < page.size(); ++i) {
    const std::uint8_t b = page[i];
    if (b == kCarriageReturn || b == kLineFeed) {
      lines.push_back(line);
      line.clear();
      cells = 0;
      open = false;
      if (b == kCarriageReturn && i + 1 < page.size() && page[i + 1] == kLineFeed) ++i;
      continue;
    }
    open = true;
    if (i + 1 < page.size() && is_gb2312_pair(b, page[i + 1])) {
      // Cells count on past the limit, so nothing after a dropped pair slips in: with 5 columns
      // and 4 used, a pair reaches 6 and is left out whole.
      cells += 2;
      if (cells <= columns) {
        line += static_cast<char>(b);
        line += static_cast<char>(page[i + 1]);
      }
      ++i;
    } else if (b == kTab) {
      // From cell 3 a tab adds five spaces, and from cell 8 a full eight.
      do {
        if (++cells <= columns) line += ' ';
      } while (cells % kTabWidth != 0);
    } else if (++cells <= columns) {
      line += b == 0 ? ' ' : static_cast<char>(b);
    }
  }
  // Keeps a last line that has no line end; a page that finishes with one gains no empty line.
  if (open) lines.push_back(line);
  return lines;
}

}  // namespace brixview
