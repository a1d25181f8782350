#include "tests/converters/picture_cases.h"

namespace converter_test {

void PrintTo(const MagickCase& c, std::ostream* out) {
  *out << c.name;
}

void PrintTo(const HandMadeCase& c, std::ostream* out) {
  *out << c.name;
}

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
};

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
};

}  // namespace converter_test
