/*
 * Keeps the demo's screen functions in a constant table, each with its step, its name and the way
 * it polls for a key, and hands it out as a read-only view.
 */
#include "tools/recorder/screen_table.h"

#include <array>

#include "demo/shell/demo.h"

namespace brix::recorder {
namespace {

using Loop = Screen::Loop;

// The rows run from step 2 to step 24, which makes 23. A new row needs the size raised as well; a
// size larger than the number of rows would leave entries with a null name and function.
constexpr std::array<Screen, 23> kScreens{{
    {2, "MyReportStatus", MyReportStatus, Loop::kNone},
    {3, "ReportStatus", ReportStatus, Loop::kNone},
    {4, "ColorDemo", ColorDemo, Loop::kNone},
    {5, "PaletteDemo", PaletteDemo, Loop::kDrawing},
    {6, "PutPixelDemo", PutPixelDemo, Loop::kNone},
    {7, "PutImageDemo", PutImageDemo, Loop::kFlight},
    {8, "Bar3DDemo", Bar3DDemo, Loop::kNone},
    {9, "BarDemo", BarDemo, Loop::kNone},
    {10, "RandomBars", RandomBars, Loop::kDrawing},
    {11, "ArcDemo", ArcDemo, Loop::kDrawing},
    {12, "CircleDemo", CircleDemo, Loop::kDrawing},
    {13, "PieDemo", PieDemo, Loop::kNone},
    {14, "LineRelDemo", LineRelDemo, Loop::kNone},
    {15, "LineToDemo", LineToDemo, Loop::kNone},
    {16, "LineStyleDemo", LineStyleDemo, Loop::kNone},
    {17, "UserLineStyleDemo", UserLineStyleDemo, Loop::kNone},
    {18, "TextDump", TextDump, Loop::kNone},
    {19, "TextDemo", TextDemo, Loop::kNone},
    {20, "CRTModeDemo", CRTModeDemo, Loop::kNone},
    {21, "FillStyleDemo", FillStyleDemo, Loop::kNone},
    {22, "FillPatternDemo", FillPatternDemo, Loop::kNone},
    {23, "PolyDemo", PolyDemo, Loop::kDrawing},
    {24, "SayGoodbye", SayGoodbye, Loop::kNone},
}};

}  // namespace

std::span<const Screen> pass_screens() {
  // The span stays valid after the return because the table has static storage.
  return kScreens;
}

}  // namespace brix::recorder
