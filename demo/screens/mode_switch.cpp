// Leaving graphics for the text screen and coming back, and the farewell of each pass.
#include <cstdint>

#include <conio.h>
#include "demo/shell/demo.h"

void CRTModeDemo() {
  viewporttype vp;

  MainWindow("设置图形方式／恢复图形方式演示");

  getviewsettings(&vp);
  const int16_t mode = getgraphmode();

  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy((vp.right - vp.left) / 2, (vp.bottom - vp.top) / 2, "现 在 你 在 图 形 方 式 下...");
  StatusLine("按任意键转到文本方式下...");
  // Neither wait looks at the key, so ESC does not end the program here.
  getch();

  restorecrtmode();
  console_printf("Now you are in text mode.\n\n");
  console_printf("Press any key to go back to graphics...");
  getch();

  setgraphmode(mode);
  MainWindow("设置图形方式／恢复屏幕方式演示");
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  // The edges read before the switch, so both texts stand at the same place.
  outtextxy((vp.right - vp.left) / 2, (vp.bottom - vp.top) / 2, "返  回  图  形  方  式...");

  Pause();
}

void SayGoodbye() {
  viewporttype viewinfo;

  MainWindow("== 最  后 ==");

  getviewsettings(&viewinfo);
  changetextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy((viewinfo.right - viewinfo.left) / 2, (viewinfo.bottom - viewinfo.top) / 2,
            "这是所有的演示、再见！");
  StatusLine("  按  任  意  键  退  出");

  // The end of a pass, not of the program: every key goes on, ESC too.
  getch();
  cleardevice();
}
