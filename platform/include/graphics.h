// The classic procedural graphics interface, on an 8-bit indexed surface.
//
// Names, constants and records follow the classic library, so a program written
// for this interface compiles unchanged. Records hold 16-bit fields as the
// original did; calls take plain ints. Errors are recorded, never thrown, and
// read (and reset) with graphresult().
#pragma once

#include <cstdint>

#include <brix_colors.h>
#include <brix_compat.h>
#include <brix_console.h>

// ---- constants ------------------------------------------------------------

enum graphics_errors {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grNoScanMem = -6,
  grNoFloodMem = -7,
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,
  grError = -11,
  grIOerror = -12,
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18
};

enum graphics_drivers { DETECT = 0, CURRENT_DRIVER = -1 };

enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

enum font_names { DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, GOTHIC_FONT };
enum text_directions { HORIZ_DIR = 0, VERT_DIR = 1 };
constexpr int USER_CHAR_SIZE = 0;
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

enum fill_patterns {
  EMPTY_FILL,
  SOLID_FILL,
  LINE_FILL,
  LTSLASH_FILL,
  SLASH_FILL,
  BKSLASH_FILL,
  LTBKSLASH_FILL,
  HATCH_FILL,
  XHATCH_FILL,
  INTERLEAVE_FILL,
  WIDE_DOT_FILL,
  CLOSE_DOT_FILL,
  USER_FILL
};

enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

// The colours 0-15 (BLACK ... WHITE) come from brix_colors.h.
constexpr int MAXCOLORS = 15;

// ---- records --------------------------------------------------------------

struct palettetype {
  unsigned char size;
  signed char colors[MAXCOLORS + 1];
};

struct linesettingstype {
  int16_t linestyle;
  uint16_t upattern;
  int16_t thickness;
};

struct textsettingstype {
  int16_t font;
  int16_t direction;
  int16_t charsize;
  int16_t horiz;
  int16_t vert;
};

struct fillsettingstype {
  int16_t pattern;
  int16_t color;
};

struct pointtype {
  int16_t x, y;
};

struct viewporttype {
  int16_t left, top, right, bottom;
  int16_t clip;
};

struct arccoordstype {
  int16_t x, y;
  int16_t xstart, ystart, xend, yend;
};

// ---- driver and mode ------------------------------------------------------

// Registers a driver file by name (1-8 characters; the same name again gives the same number,
// the first is 11); returns its driver number, grError when the table of 10 is full.
int installuserdriver(const char* name, int (*detect)());
int installuserdriver(const char* name, int16_t (*detect)());
// Loads path/NAME.BGI (then NAME.BGI without the path if missing) and enters *mode; sets
// *driver < 0 on error. DETECT asks the installed detect routines for driver and mode.
void initgraph(int* driver, int* mode, const char* path);
void initgraph(int16_t* driver, int16_t* mode, const char* path);
// Returns the last error code and resets it to grOk.
int graphresult();
// Our message text for an error code.
char* grapherrormsg(int errorcode);
// Enters a mode of the loaded driver and resets every setting; an invalid mode records
// grInvalidMode.
void setgraphmode(int mode);
// Current mode; highest mode of the loaded driver.
int getgraphmode();
int getmaxmode();
// Leaves graphics for the text screen until the next setgraphmode.
void restorecrtmode();
// Leaves graphics and frees the surface and the fonts.
void closegraph();
// Resets viewport, position, colours, palette, styles and text settings.
void graphdefaults();

// ---- queries --------------------------------------------------------------

// Largest screen coordinates; highest colour number (255).
int getmaxx();
int getmaxy();
int getmaxcolor();
// Pixel shape: xasp / yasp is a pixel's width over its height.
void getaspectratio(int* xasp, int* yasp);
void getaspectratio(int16_t* xasp, int16_t* yasp);
// The name the driver was installed under; a mode's name from the driver file.
char* getdrivername();
char* getmodename(int mode_number);
// Copies of the current settings; a null pointer is ignored.
void getviewsettings(viewporttype* viewport);
void getlinesettings(linesettingstype* lineinfo);
void getfillsettings(fillsettingstype* fillinfo);
// The 8 bytes last given to setfillpattern.
void getfillpattern(char* pattern);
void gettextsettings(textsettingstype* texttypeinfo);
// Drawing and background colour; the position, viewport-relative.
int getcolor();
int getbkcolor();
int getx();
int gety();
// Size 16 and the colour numbers of entries 0-15; that size; the record of a freshly set mode.
void getpalette(palettetype* palette);
int getpalettesize();
palettetype* getdefaultpalette();
// Centre and both end points of the arc drawn last (arc, ellipse, pieslice).
void getarccoords(arccoordstype* arccoords);
// Colour at viewport-relative (x, y); 0 outside the screen.
unsigned getpixel(int x, int y);
// Size of a text in the current style: font 0 is 8 x size high; a GB2312 pair is 16 x size wide.
int textheight(const char* textstring);
int textwidth(const char* textstring);
// Bytes getimage needs for the rectangle; 0 (and grError) when that does not fit an unsigned.
unsigned imagesize(int left, int top, int right, int bottom);

// ---- screen ---------------------------------------------------------------

// Screen coordinates; clips drawing unless clip is 0; moves the position to (0, 0).
void setviewport(int left, int top, int right, int bottom, int clip);
// Clears the whole screen to colour 0 and moves the position to (0, 0).
void cleardevice();
// Clears the viewport to colour 0 and moves the position to (0, 0).
void clearviewport();

// ---- drawing --------------------------------------------------------------

// Colour of lines, outlines and text (its low 8 bits).
void setcolor(int color);
// Entry 0 takes the default colour of entry color (0-255; others record grError).
void setbkcolor(int color);
// Style 0-4 (4 draws upattern, most significant bit first); thickness 1 or 3.
void setlinestyle(int linestyle, unsigned upattern, int thickness);
// Lines drawn with COPY_PUT or XOR_PUT.
void setwritemode(int mode);
// Move the position, absolutely or by an offset, without drawing.
void moveto(int x, int y);
void moverel(int dx, int dy);
// Draw from the position to a point (absolute or offset) and move the position there.
void lineto(int x, int y);
void linerel(int dx, int dy);
// Draws between two points in the line style; the position stays.
void line(int x1, int y1, int x2, int y2);
// Outline in the line style; corners in either order.
void rectangle(int left, int top, int right, int bottom);
// Joins numpoints (x, y) pairs in the line style; each shared corner is drawn once.
void drawpoly(int numpoints, const int16_t* polypoints);
void drawpoly(int numpoints, const int* polypoints);
void drawpoly(int numpoints, const pointtype* points);
// Angles in degrees, counter-clockwise from three o'clock; the mode's aspect ratio applies.
void arc(int x, int y, int stangle, int endangle, int radius);
// A full circle; its vertical radius is radius x xasp / yasp.
void circle(int x, int y, int radius);
// An elliptical arc with its own radii; the aspect ratio does not apply.
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
// Viewport-relative, clipped; the colour's low 8 bits.
void putpixel(int x, int y, int color);
// Pattern 0-11 of the classic set, or USER_FILL after setfillpattern.
void setfillstyle(int pattern, int color);
// Eight rows, top first, most significant bit leftmost.
void setfillpattern(const char* upattern, int color);
// Filled, no outline; corners in either order.
void bar(int left, int top, int right, int bottom);
// Filled and outlined, with a side face of the given depth and, if topflag, a top face.
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
// Even-odd fill of numpoints (x, y) pairs, outlined in the current line style.
void fillpoly(int numpoints, const int16_t* polypoints);
void fillpoly(int numpoints, const int* polypoints);
void fillpoly(int numpoints, const pointtype* points);
// A filled ellipse, outlined in the drawing colour.
void fillellipse(int x, int y, int xradius, int yradius);
// A filled circular sector, outlined by its arc and both radii.
void pieslice(int x, int y, int stangle, int endangle, int radius);
// A filled elliptical sector, outlined by its arc and both radii.
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);

// ---- text -----------------------------------------------------------------

// Font 0 is built in; fonts 1-4 load on first use from the driver path.
void settextstyle(int font, int direction, int charsize);
// Where outtext and outtextxy put a text relative to its point: LEFT/CENTER/RIGHT,
// BOTTOM/CENTER/TOP.
void settextjustify(int horiz, int vert);
// Scale of charsize 0: width by multx/divx, height by multy/divy.
void setusercharsize(int multx, int divx, int multy, int divy);
// Draws at the position; advances it for horizontal left-justified text.
void outtext(const char* textstring);
// Draws at (x, y) in the current colour, style and justification; the position stays.
void outtextxy(int x, int y, const char* textstring);

// ---- palette and images ---------------------------------------------------

// Entry colornum takes the default colour of entry color (both 0-255, else grError).
void setpalette(int colornum, int color);
// Sets the first size (at most 16) entries from the record, -1 leaving one unchanged, and
// every other entry to its default.
void setallpalette(const palettetype* palette);
// Sets an entry from 6-bit DAC intensities (0-63).
void setrgbpalette(int colornum, int red, int green, int blue);
// Stores the rectangle (viewport-relative) as width-1, height-1 (16-bit each) and the pixels;
// pixels off the screen read as 0.
void getimage(int left, int top, int right, int bottom, void* bitmap);
// Puts an image stored by getimage with COPY_PUT, XOR_PUT, OR_PUT, AND_PUT or NOT_PUT, clipped
// to the viewport when clipping is on (else to the screen).
void putimage(int left, int top, const void* bitmap, int op);
