// Any bytes as a file for brixview: its readers must never fail or read outside the file, must
// give a reason for every file they refuse, and what they accept must keep the format's sizes.
#include <cstdio>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "brixview/scrambled_files.h"
#include "brixview/text_decoding.h"
#include "brixview/text_pages.h"

namespace {

// Rows read per picture at most, so huge pictures stay quick.
constexpr int kRowsRead = 64;

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_viewer_files: %s\n", what);
    std::abort();
  }
}

void check_picture(const brixview::Picture& picture) {
  const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
  const std::size_t data = picture.bits_per_pixel == 8 ? pixels : pixels / 2;
  require(picture.pixel_data.size() == data, "the pixel data has the wrong size");
  std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width));
  for (int y = 0; y < picture.height && y < kRowsRead; ++y) {
    picture.row_indices(picture.height - 1 - y, 0, picture.width, row.data());
    for (std::uint8_t index : row) require(index < picture.colours, "an index past the palette");
  }
}

void check_text(const brixview::Text& text) {
  require(text.pages() >= 1 && text.pages() <= 19, "a page count outside 1 to 19");
  std::size_t shown = 0;
  for (int page = 0; page < text.pages(); ++page) {
    const auto bytes = text.page(page);
    shown += bytes.size();
    brixview::page_lines(bytes, page == 0, 128);
  }
  require(shown == text.bytes.size(), "the pages do not cover the text");
  brixview::to_utf8(text.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto contents = brixview::read_scrambled_file({data, size});
  if (const auto* picture = std::get_if<brixview::Picture>(&contents)) check_picture(*picture);
  if (const auto* text = std::get_if<brixview::Text>(&contents)) check_text(*text);
  if (const auto* damaged = std::get_if<brixview::Damaged>(&contents)) {
    require(!damaged->reason.empty(), "a refusal without a reason");
  }
  return 0;
}
