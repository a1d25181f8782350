// Texts of the library's style numbers, indexed by those numbers.
#include "demo/shell/demo.h"

// TextDump and TextDemo use one index for both the title text taken here and the font they select,
// so reordering entries would mislabel screens.
const char* const Fonts[5] = {"缺 省 字 体", "矢 量 字 体", "小 字 体", "ScanSerifFont",
                              "哥 特 式 字 体"};

// Index 4 is USERBIT_LINE, the style that takes the caller's own bit pattern.
const char* const LineStyles[5] = {"SolidLn", "DottedLn", "CenterLn", "DashedLn", "UserBitLn"};

const char* const FillStyles[12] = {
    "EmptyFill",     "SolidFill", "LineFill",   "LtSlashFill",    "SlashFill",   "BkSlashFill",
    "LtBkSlashFill", "HatchFill", "XHatchFill", "InterleaveFill", "WideDotFill", "CloseDotFill"};

const char* const TextDirect[2] = {"HorizDir", "VertDir"};

const char* const HorizJust[3] = {"LeftText", "CenterText", "RightText"};

// The settextjustify(1, 2) in MainWindow corresponds to CenterText in HorizJust and TopText here.
const char* const VertJust[3] = {"BottomText", "CenterText", "TopText"};
