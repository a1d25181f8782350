// Every text the demo draws, as GB2312 bytes (the source holds them in UTF-8).
#pragma once

namespace brix::test {

// A screen's title and the prompt of its status bar (the standard prompt when it has none).
struct ScreenTitle {
  const char* name;
  const char* header;
  const char* prompt;
};

extern const ScreenTitle kScreenTitles[];
extern const int kScreenTitleCount;

extern const char* const kStandardPrompt;
extern const char* const kStatusTitleCard;    // header of the title card
extern const char* const kStatusTableHeader;  // header of the status table
extern const char* const kStatusFormats[17];  // printf formats of the table's lines
extern const char* const kFontNames[5];
extern const char* const kCharSetSuffix;  // "%s" + this: TextDump's titles
extern const char* const kDemoSuffix;     // "%s" + this: TextDemo's titles
extern const char* const kVerticalLabel0;
extern const char* const kHorizontalLabel0;
extern const char* const kPieHeader;
extern const char* const kPieCaption;
extern const char* const kBar3DCaption;
extern const char* const kBarCaption;
extern const char* const kNormalWidth;
extern const char* const kThickWidth;
extern const char* const kInGraphics;
extern const char* const kBackInGraphics;
extern const char* const kFarewell;

}  // namespace brix::test
