// The texts the converter tests convert, shared with the viewer's tests, which must give back
// each of them.
#pragma once

#include <ostream>

#include "tests/converters/text_model.h"

namespace converter_test {

struct TextCase {
  const char* name;
  Bytes text;
  unsigned pages;
};

void PrintTo(const TextCase& c, std::ostream* out);

// Texts at the page index's edges, GB2312, every byte value, lines across read blocks.
extern const std::vector<TextCase> kTexts;

}  // namespace converter_test
