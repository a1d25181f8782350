/* The header as an old C program uses it: struct tags and typedef names, far pointers, int
 * arrays and cast point records handed to the polygon calls, the constants as array sizes.
 * Compiled once per C standard, each copy under its own entry name (BRIX_ENTRY). The entry
 * enters graphics as old programs do and returns 0, or the line of the first check that failed.
 * C89 style throughout: declarations first, no // comments. */
#include <graphics.h>

/* Takes the classic drawing calls through one fixed sequence and checks each stage against known
   values and pixels. Compile-time facts come first, then initgraph, the default settings, a filled
   triangle, an open polyline, an arc and the error text. The pixel checks share one screen, so
   each shape relies on the earlier ones leaving its test points alone. A failed CHECK returns from
   the entry at once, which also skips closegraph, so the next program must begin from freshly
   reset graphics state. */
#define CHECK(cond)               \
  do {                            \
    if (!(cond)) return __LINE__; \
  } while (0)

#ifndef randomize
#error "randomize() is missing"
#endif

/* Three corners as x, y pairs: (1,1), (6,1) and (1,6). The word far must be accepted here between
   the type and the name, where old programs wrote it for segmented pointers. */
static int far triangle[] = {1, 1, 6, 1, 1, 6};

/* Every call of the classic interface, by its C name: one missing does not link. */
typedef void (*any_call)(void);
/* Taking each address makes the linker resolve the name, and the cast gives functions of different
   signatures one element type. Nothing may be called through this table, because the pointer type
   no longer matches the function. */
static const any_call classic_calls[] = {(any_call)arc,
                                         (any_call)bar,
                                         (any_call)bar3d,
                                         (any_call)circle,
                                         (any_call)cleardevice,
                                         (any_call)clearviewport,
                                         (any_call)closegraph,
                                         (any_call)detectgraph,
                                         (any_call)drawpoly,
                                         (any_call)ellipse,
                                         (any_call)fillellipse,
                                         (any_call)fillpoly,
                                         (any_call)floodfill,
                                         (any_call)getarccoords,
                                         (any_call)getaspectratio,
                                         (any_call)getbkcolor,
                                         (any_call)getcolor,
                                         (any_call)getdefaultpalette,
                                         (any_call)getdrivername,
                                         (any_call)getfillpattern,
                                         (any_call)getfillsettings,
                                         (any_call)getgraphmode,
                                         (any_call)getimage,
                                         (any_call)getlinesettings,
                                         (any_call)getmaxcolor,
                                         (any_call)getmaxmode,
                                         (any_call)getmaxx,
                                         (any_call)getmaxy,
                                         (any_call)getmodename,
                                         (any_call)getmoderange,
                                         (any_call)getpalette,
                                         (any_call)getpalettesize,
                                         (any_call)getpixel,
                                         (any_call)gettextsettings,
                                         (any_call)getviewsettings,
                                         (any_call)getx,
                                         (any_call)gety,
                                         (any_call)graphdefaults,
                                         (any_call)grapherrormsg,
                                         (any_call)_graphfreemem,
                                         (any_call)_graphgetmem,
                                         (any_call)graphresult,
                                         (any_call)imagesize,
                                         (any_call)initgraph,
                                         (any_call)installuserdriver,
                                         (any_call)installuserfont,
                                         (any_call)line,
                                         (any_call)linerel,
                                         (any_call)lineto,
                                         (any_call)moverel,
                                         (any_call)moveto,
                                         (any_call)outtext,
                                         (any_call)outtextxy,
                                         (any_call)pieslice,
                                         (any_call)putimage,
                                         (any_call)putpixel,
                                         (any_call)rectangle,
                                         (any_call)registerbgidriver,
                                         (any_call)registerbgifont,
                                         (any_call)registerfarbgidriver,
                                         (any_call)registerfarbgifont,
                                         (any_call)restorecrtmode,
                                         (any_call)sector,
                                         (any_call)setactivepage,
                                         (any_call)setallpalette,
                                         (any_call)setaspectratio,
                                         (any_call)setbkcolor,
                                         (any_call)setcolor,
                                         (any_call)setfillpattern,
                                         (any_call)setfillstyle,
                                         (any_call)setgraphbufsize,
                                         (any_call)setgraphmode,
                                         (any_call)setlinestyle,
                                         (any_call)setpalette,
                                         (any_call)setrgbpalette,
                                         (any_call)settextjustify,
                                         (any_call)settextstyle,
                                         (any_call)setusercharsize,
                                         (any_call)setviewport,
                                         (any_call)setvisualpage,
                                         (any_call)setwritemode,
                                         (any_call)textheight,
                                         (any_call)textwidth};

/* BRIX_ENTRY is a macro that expands to this copy's function name, so several builds of the source
   can link into one test program. */
int BRIX_ENTRY(void) {
  struct palettetype pal;
  /* The record name stands here without struct, while pal above uses the tag; in C this needs both
     a tag and a typedef of the same name. */
  palettetype* defaults;
  struct pointtype corners[3];
  viewporttype vp;
  struct arccoordstype arc_ends;
  char far* message;
  /* MAXCOLORS has to be a constant expression, since C89 has no variable-length arrays. */
  signed char colours[MAXCOLORS + 1];
  int xasp = 0, yasp = 0;
  /* DETECT asks initgraph to choose the driver; it then writes its choice to gd and the mode to
     gm, which therefore needs no starting value. */
  int gd = DETECT, gm;

  /* One byte per element, so a size of 16 means MAXCOLORS is 15, the highest colour index and not
     the number of colours. */
  CHECK(sizeof colours == 16);
  CHECK(USER_CHAR_SIZE == 0 && DETECT == 0 && grOk == 0 && WHITE == 15);
  /* sizeof does not evaluate its operand, so no random number is drawn; only the result type is
     tested. The POSIX random() returns long, which is wider than int on 64-bit Unix systems and
     would fail here. */
  CHECK(sizeof(random(10)) == sizeof(int));
  /* Reads the table once so that it is used; the link itself is the real test of the other
     entries. */
  CHECK(classic_calls[0] != 0);

  initgraph(&gd, &gm, "C:\\TC\\BGI");
  /* The result is read right after initgraph, before another call can change it. VGAHI is the 640
     by 480 mode with 16 colours, which the limits on the next line follow from. */
  CHECK(graphresult() == grOk && gd == VGA && gm == VGAHI);
  CHECK(getmaxx() == 639 && getmaxy() == 479 && getmaxcolor() == WHITE);

  getpalette(&pal);
  /* Palette entries hold EGA colour codes, not their own index: BROWN is index 6, while EGA_BROWN
     is 20. */
  CHECK(pal.size == 16 && pal.colors[BROWN] == EGA_BROWN && pal.colors[WHITE] == EGA_WHITE);
  defaults = getdefaultpalette();
  CHECK(defaults->size == 16);
  getviewsettings(&vp);
  /* Until setviewport is called, the viewport is the whole screen with clipping on. */
  CHECK(vp.right == 639 && vp.bottom == 479 && vp.clip == 1);
  getaspectratio(&xasp, &yasp);
  /* Equal aspect values mean square pixels, and the arc check below depends on that for its
     vertical radius. */
  CHECK(xasp == yasp);

  setcolor(LIGHTBLUE);
  setfillstyle(SOLID_FILL, RED);
  fillpoly(3, triangle);
  /* The outline takes the drawing colour and the inside the fill colour. The slanted edge runs
     along x + y = 7, so (2,2) with sum 4 lies inside and (6,6) with sum 12 lies outside. */
  CHECK(getpixel(6, 1) == LIGHTBLUE && getpixel(2, 2) == RED && getpixel(6, 6) == BLACK);

  corners[0].x = 8;
  corners[0].y = 8;
  corners[1].x = 14;
  corners[1].y = 8;
  corners[2].x = 8;
  corners[2].y = 14;
  /* The cast works only while pointtype is exactly two ints, x then y, without padding, so that
     three records read as six ints. */
  drawpoly(3, (int*)corners);
  /* drawpoly draws lines and fills nothing. It joins (8,8) to (14,8) to (8,14) and does not close
     the figure; (9,9) is on neither line and must stay 0. */
  CHECK(getpixel(14, 8) == LIGHTBLUE && getpixel(8, 14) == LIGHTBLUE && getpixel(9, 9) == 0);

  arc(8, 8, 0, 90, 4);
  getarccoords(&arc_ends);
  /* Angles run counter-clockwise from three o'clock and y grows downwards. With radius 4 around
     (8,8), 0 degrees starts at x = 8 + 4 = 12 and 90 degrees ends at y = 8 - 4 = 4. */
  CHECK(arc_ends.x == 8 && arc_ends.xstart == 12 && arc_ends.yend == 4);

  message = grapherrormsg(graphresult());
  /* The pointer is tested first, since the second half reads through it. */
  CHECK(message != 0 && message[0] != 0);
  closegraph();
  return 0;
}
