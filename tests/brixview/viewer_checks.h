// Checks of what brixview writes back, against the sources read here: a small BMP reader for
// pictures, iconv for texts.
#pragma once

#include <string>

#include "tests/converters/picture_model.h"

namespace brixview_test {

using converter_test::Bytes;

// Converts bmp with bmpconv, writes it back with brixview --png and compares with plain (bmp, or
// the same picture uncompressed): every palette entry, every pixel the picture file holds, and
// colour 0 for the pixels of the top rows it cuts off.
void expect_png_gives_the_picture(const Bytes& bmp, const Bytes& plain);

// The text as UTF-8 from GB2312, converted whole by iconv.
std::string gb2312_to_utf8(const Bytes& text);

// The text as brixview's manual says --text writes it: a GB2312 pair (lead 0xA1-0xF7, trail
// 0xA1-0xFE) as its character (U+FFFD where GB2312 has none), other bytes below 0x80 as they
// are, the rest as the PC code page's (CP437) characters; converted piece by piece by iconv.
std::string text_as_brixview_writes_it(const Bytes& text);

}  // namespace brixview_test
