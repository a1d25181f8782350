/*
 * Turns table entries into pictures a test can convert: magick_command builds a shell command
 * without running it, and bmp_of builds the file's bytes in memory. Both choose the form by
 * info_header_size, which is 40 wherever an entry leaves it out. The tables are filled during
 * dynamic initialisation, so another source file's initialisers cannot rely on their contents.
 */
#include "tests/converters/picture_cases.h"

#include "tests/converters/picture_model.h"

namespace converter_test {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the case type's
// namespace.
void PrintTo(const MagickCase& c, std::ostream* out) {
  *out << c.name;
}

void PrintTo(const HandMadeCase& c, std::ostream* out) {
  *out << c.name;
}

std::string magick_command(const MagickCase& c, const std::string& options,
                           const std::string& path) {
  // Any size but 124 and 12 takes the last branch; the prefix fixes the form whatever extension
  // path has.
  const char* format = c.info_header_size == 124  ? "BMP"
                       : c.info_header_size == 12 ? "BMP2"
                                                  : "BMP3";
  return std::string("convert ") + c.picture + " -type palette " + options + " " + format + ":" +
         path;
}

std::vector<std::uint8_t> bmp_of(const HandMadeCase& c) {
  // The cut comes before the header grows, so keep counts bytes of the 40-byte layout: 54 + 401
  // bytes grown to a 124-byte header become 539. A grown case must keep at least 54.
  const Bytes bmp = hand_made_bmp(c.bits, c.width, c.height, c.keep);
  return c.info_header_size == 40 ? bmp : with_info_header_size(bmp, c.info_header_size);
}

// The width decides the row padding: 40 pixels at 4 bits fill 20 bytes exactly, while 42 need 21
// and are padded to 24.
const std::vector<MagickCase> kMagickPictures{
    MagickCase{"Colours16RowsUnpadded",
               "-size 40x30 xc:red -fill blue -draw 'rectangle 5,5 20,20' -fill yellow "
               "-draw 'circle 30,15 35,15' -colors 16",
               4},
    MagickCase{"Colours16ThreeByThree",
               "-size 3x3 xc:red -fill blue -draw 'point 1,1' -fill lime -draw 'point 2,0' "
               "-colors 16",
               4},
    MagickCase{"Colours16RowsPadded",
               "-size 42x7 xc:white -fill red -draw 'line 0,0 41,6' -fill blue -draw "
               "'point 3,3' -colors 16",
               4},
    MagickCase{"Colours256RowsUnpadded",
               "-size 640x8 -define gradient:direction=east gradient:black-yellow -colors 256", 8},
    MagickCase{"Colours256Width641",
               "-size 641x6 -define gradient:direction=east gradient:red-blue -colors 256", 8},
    MagickCase{"Colours16V5Header",
               "-size 42x7 xc:white -fill red -draw 'line 0,0 41,6' -fill blue -draw "
               "'point 3,3' -colors 16",
               4, 124},
    MagickCase{"Colours256V5Header", "-size 100x50 gradient:red-blue -colors 200", 8, 124},
    MagickCase{"Colours16CoreHeader",
               "-size 40x30 xc:red -fill blue -draw 'rectangle 5,5 20,20' -fill yellow "
               "-draw 'circle 30,15 35,15' -colors 16",
               4, 12},
    MagickCase{"Colours256CoreHeader",
               "-size 641x6 -define gradient:direction=east gradient:red-blue -colors 256", 8, 12},
};

// At 8 bits the pixels start at 54 + 1024, so 100 of them are left; 54 + 64 ends a 16-colour file
// right after its table, and 54 + 401 ends one byte into entry 100.
const std::vector<HandMadeCase> kHandMadePictures{
    HandMadeCase{"TrueColourIsRefusedLeavingOneByte", 24, 5, 4, SIZE_MAX},
    HandMadeCase{"TwoColoursAreRefusedLeavingOneByte", 1, 17, 3, SIZE_MAX},
    HandMadeCase{"EndsInsidePixelsFilledWithFF", 8, 33, 10, 54 + 1024 + 100},
    HandMadeCase{"EndsBeforePixelArray", 4, 16, 16, 54 + 64},
    HandMadeCase{"EndsPartWayThroughManyBlocksOfPixels", 8, 2000, 1500, 2500000},
    HandMadeCase{"EndsInsideColourTable", 8, 4, 4, 54 + 401},
    HandMadeCase{"EndsRightAfterHeaderFields", 8, 2, 2, 29},
    HandMadeCase{"WidthAbove32767IsUnsigned", 8, 40000, 1, SIZE_MAX},
    HandMadeCase{"OddPixelCountAt16ColoursRoundsDown", 4, 5, 3, SIZE_MAX},
    HandMadeCase{"V4HeaderOf108Bytes", 8, 5, 3, SIZE_MAX, 108},
    HandMadeCase{"V5HeaderAt16Colours", 4, 9, 2, SIZE_MAX, 124},
    HandMadeCase{"EndsInsideColourTableBehindV5Header", 8, 4, 4, 54 + 401, 124},
};

}  // namespace converter_test
