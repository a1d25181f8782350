// The lines of a text page as the viewer shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brixview {

// Tabs stop at every 8th character cell (8 pixels; a GB2312 character takes two cells).
inline constexpr int kTabWidth = 8;

// The lines of page: a line ends at a carriage return, a line feed, or the pair of them; a page
// that begins with the line feed of the previous page's last line does not show it as an empty
// line (first_page false). Tabs become spaces up to the next multiple of 8 cells and zero bytes
// spaces; each line keeps at most columns cells (a GB2312 pair is two cells and is never cut).
std::vector<std::string> page_lines(std::span<const std::uint8_t> page, bool first_page,
                                    int columns);

}  // namespace brixview
