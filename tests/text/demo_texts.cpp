/*
 * Holds the expected screen texts as constant data for tests to compare with or to format. The
 * header must stay included here: a namespace-level const is private to its source file unless an
 * extern declaration comes first, and without it other files would fail to link.
 */
#include "tests/text/demo_texts.h"

namespace brix::test {

// Spaces and full-width forms are part of each text, so tidying them changes what is expected. A
// null prompt means the standard one, not an empty status bar.
const ScreenTitle kScreenTitles[] = {
    {"colour", " 颜 色 演 示 程 序", nullptr},
    {"palette", "  调  色  板  演  示", "  按 任 一 键 继 续 或 ＥＳＣ 退 出"},
    {"pixels", "  取  点  ／  画  点  演  示", nullptr},
    {"image", "   取  ／  画  映  象  图", nullptr},
    {"bar3d", "三    维    框    图    演    示", nullptr},
    {"bars", "  直方图／条形图演示程序", nullptr},
    {"random_bars", "随机条形图 ", "按ＥＳＣ退出或按任意键..."},
    {"arcs", " 画  扇  形  演  示 ", "  按ＥＳＣ退出――按任一键结束    "},
    {"circles", "画    圆    演    示", "  按ＥＳＣ退出――按任一键结束"},
    {"linerel", "  相对画线／绝对画线演示", "按 ＥＳＣ 键  退  出   或  任  意  键  继  续"},
    {"lineto", " 相 对 ／ 绝 对 画 线 演 示", nullptr},
    {"line_styles", "  予  定  义  的  线  形", nullptr},
    {"user_lines", "用 户 自 定 义 线 形", nullptr},
    {"crt_before", "设置图形方式／恢复图形方式演示", "按任意键转到文本方式下..."},
    {"crt_after", "设置图形方式／恢复屏幕方式演示", nullptr},
    {"fill_styles", "予 定 义 的 填 充 方 式", nullptr},
    {"fill_patterns", "用 户 自 定 义 的 填 充 方 式", nullptr},
    {"polygons", " 画多边形 ／填充多边形演示", "ＥＳＣ 退出──按任意键结束"},
    {"farewell", "== 最  后 ==", "  按  任  意  键  退  出"},
};
// The header declares the array without a bound, so other files cannot use sizeof on it and need
// this count; it follows the table by itself, 19 for the entries above.
const int kScreenTitleCount = sizeof kScreenTitles / sizeof kScreenTitles[0];

const char* const kStandardPrompt = "按ＥＳＣ退出或按任意键...";
const char* const kStatusTitleCard = "Status report before Demostration";
const char* const kStatusTableHeader = " 初 始 化 后 的 状 态 表  ";
// The arguments must match each format in number and type: a string and an int for the first two,
// two ints for the resolution, four for the viewport. The width in %-20s counts bytes, so a
// two-byte GB2312 character uses up two of the 20.
const char* const kStatusFormats[17] = {
    "图形设备           : %-20s (%d)",
    "图形模式           : %-20s (%d)",
    "图形分辨率         : ( 0, 0, %d, %d )",
    "当前视窗           : ( %d, %d, %d, %d )",
    "截断               : %s",
    "当前位置           : ( %d, %d )",
    "可得到的颜色数     : %d",
    "当前颜色           : %d",
    "线型               : %s",
    "线厚度             : %d",
    "当前填充方式       : %s",
    "当前填充颜色       : %d",
    "当前字体           : %s",
    "写字方向           : %s",
    "字符大小           : %d",
    "水平调节           : %s",
    "垂直调节           : %s",
};
// The order is that of the library's font numbers, from DEFAULT_FONT at 0 to GOTHIC_FONT at 4.
const char* const kFontNames[5] = {"缺 省 字 体", "矢 量 字 体", "小 字 体", "ScanSerifFont",
                                   "哥 特 式 字 体"};
const char* const kCharSetSuffix = " 字 符 集";
const char* const kDemoSuffix = " 演 示";
const char* const kVerticalLabel0 = "垂直方向─→";
const char* const kHorizontalLabel0 = "水平方向─→";
const char* const kPieHeader = "饼  图  演  示  程  序";
const char* const kPieCaption = "这是一个饼图";
const char* const kBar3DCaption = "这是三维条形图演示";
const char* const kBarCaption = "这是二维条形图";
const char* const kNormalWidth = "正  常  宽  度";
const char* const kThickWidth = "厚   宽   度";
const char* const kInGraphics = "现 在 你 在 图 形 方 式 下...";
const char* const kBackInGraphics = "返  回  图  形  方  式...";
const char* const kFarewell = "这是所有的演示、再见！";

}  // namespace brix::test
