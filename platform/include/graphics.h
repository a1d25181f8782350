/* The classic procedural graphics interface, on an 8-bit indexed surface.
 *
 * Names, constants and records follow the classic library, so a program written for this
 * interface compiles unchanged, in C (C89 on) or C++. Every call has C linkage; the 16-bit
 * overloads at the end are C++ only. Records hold 16-bit fields as the original did (a point
 * holds ints, so an array of them can be handed on as int pairs); calls take plain ints. Errors
 * are recorded, never thrown, and read (and reset) with graphresult(). Drawing, text output,
 * setviewport and graphdefaults before initgraph or after closegraph change nothing and record
 * grNoInitGraph; null pointers, extreme and inverted arguments never write outside the frame. */
#ifndef BRIX_GRAPHICS_H
#define BRIX_GRAPHICS_H

#include <stdint.h>

#include <brix_colors.h>
#include <brix_compat.h>
#include <brix_console.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- constants ------------------------------------------------------------ */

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
  grInvalidDeviceNum = -15,
  grInvalidVersion = -18
};

/* The classic drivers are built in and need no file. Each classic mode is shown in the
 * smallest of the adapter's five modes (320 x 200, 640 x 400, 640 x 480, 800 x 600, 1024 x 768)
 * that holds the whole classic screen, so getmaxx and getmaxy report that mode:
 *
 *   classic screen      modes                                          shown as
 *   320 x 200           CGAC0-3, MCGAC0-3, ATT400C0-3                  320 x 200
 *   640 x 200           CGAHI, MCGAMED, EGALO, EGA64LO, ATT400MED, VGALO  640 x 400
 *   640 x 350, 640 x 400  EGAHI, EGA64HI, EGAMONOHI, VGAMED, ATT400HI  640 x 400
 *   640 x 480           MCGAHI, VGAHI, IBM8514LO                       640 x 480
 *   720 x 348, 720 x 350  HERCMONOHI, PC3270HI                         800 x 600
 *   1024 x 768          IBM8514HI                                      1024 x 768
 *
 * getmaxcolor is the classic one: 15 in the 16-colour modes (VGA, EGA, EGA64LO), 3 in the
 * four-colour ones (CGAC0-3, MCGAC0-3, ATT400C0-3, EGA64HI), 1 in the two-colour ones, 255 in
 * IBM8514's; the mode starts drawing in that colour, and colours 1-15 are the classic sixteen,
 * so loops up to getmaxcolor and getmaxcolor as white work as they did. The palettes of the
 * four-colour CGA modes show their classic colours in entries 1-3, two-colour modes white in
 * entry 1. Higher colour numbers still draw, from the 256-colour palette. DETECT finds VGA in
 * VGAHI (640 x 480) unless a detect routine given to installuserdriver claims the adapter. */
enum graphics_drivers {
  DETECT = 0,
  CGA = 1,
  MCGA = 2,
  EGA = 3,
  EGA64 = 4,
  EGAMONO = 5,
  IBM8514 = 6,
  HERCMONO = 7,
  ATT400 = 8,
  VGA = 9,
  PC3270 = 10,
  CURRENT_DRIVER = -1
};

enum graphics_modes {
  CGAC0 = 0,
  CGAC1 = 1,
  CGAC2 = 2,
  CGAC3 = 3,
  CGAHI = 4,
  MCGAC0 = 0,
  MCGAC1 = 1,
  MCGAC2 = 2,
  MCGAC3 = 3,
  MCGAMED = 4,
  MCGAHI = 5,
  EGALO = 0,
  EGAHI = 1,
  EGA64LO = 0,
  EGA64HI = 1,
  EGAMONOHI = 3,
  HERCMONOHI = 0,
  ATT400C0 = 0,
  ATT400C1 = 1,
  ATT400C2 = 2,
  ATT400C3 = 3,
  ATT400MED = 4,
  ATT400HI = 5,
  VGALO = 0,
  VGAMED = 1,
  VGAHI = 2,
  PC3270HI = 0,
  IBM8514LO = 0,
  IBM8514HI = 1
};

enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

enum font_names {
  DEFAULT_FONT,
  TRIPLEX_FONT,
  SMALL_FONT,
  SANS_SERIF_FONT,
  GOTHIC_FONT,
  SCRIPT_FONT,
  SIMPLEX_FONT,
  TRIPLEX_SCR_FONT,
  COMPLEX_FONT,
  EUROPEAN_FONT,
  BOLD_FONT
};
enum text_directions { HORIZ_DIR = 0, VERT_DIR = 1 };
enum { USER_CHAR_SIZE = 0 };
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

/* The colours 0-15 (BLACK ... WHITE) come from brix_colors.h, shared with conio.h. */
#define MAXCOLORS 15

/* EGA colour values for setpalette in the EGA and VGA sixteen-colour modes, whose palette
 * entries hold such values (bits rgbRGB) and name DAC registers that setrgbpalette changes.
 * getpalette reports them; colour 6 starts as EGA_BROWN, 8-15 as EGA_DARKGRAY-EGA_WHITE. */
enum EGA_colors {
  EGA_BLACK = 0,
  EGA_BLUE = 1,
  EGA_GREEN = 2,
  EGA_CYAN = 3,
  EGA_RED = 4,
  EGA_MAGENTA = 5,
  EGA_LIGHTGRAY = 7,
  EGA_BROWN = 20,
  EGA_DARKGRAY = 56,
  EGA_LIGHTBLUE = 57,
  EGA_LIGHTGREEN = 58,
  EGA_LIGHTCYAN = 59,
  EGA_LIGHTRED = 60,
  EGA_LIGHTMAGENTA = 61,
  EGA_YELLOW = 62,
  EGA_WHITE = 63
};

/* ---- records -------------------------------------------------------------- */

typedef struct palettetype {
  unsigned char size;
  signed char colors[MAXCOLORS + 1];
} palettetype;

typedef struct linesettingstype {
  int16_t linestyle;
  uint16_t upattern;
  int16_t thickness;
} linesettingstype;

typedef struct textsettingstype {
  int16_t font;
  int16_t direction;
  int16_t charsize;
  int16_t horiz;
  int16_t vert;
} textsettingstype;

typedef struct fillsettingstype {
  int16_t pattern;
  int16_t color;
} fillsettingstype;

typedef struct pointtype {
  int x, y;
} pointtype;

typedef struct viewporttype {
  int16_t left, top, right, bottom;
  int16_t clip;
} viewporttype;

typedef struct arccoordstype {
  int16_t x, y;
  int16_t xstart, ystart, xend, yend;
} arccoordstype;

/* ---- driver and mode ------------------------------------------------------ */

/* Registers a driver file by name (1-8 characters; the same name again gives the same number,
 * the first is 11); returns its driver number, grError when the table of 10 is full. */
int installuserdriver(const char* name, int (*detect)(void));
/* Enters *mode of *driver; sets *driver < 0 on error. A classic driver (CGA ... PC3270) is built
 * in: the path, "C:\\TC\\BGI" or any other, only says where to look for fonts first. A user
 * driver loads path/NAME.BGI (then NAME.BGI without the path if missing). DETECT asks the
 * installed detect routines for driver and mode, and takes VGA, VGAHI when none answers. */
void initgraph(int* driver, int* mode, const char* path);
/* What DETECT would find without installed detect routines: VGA, VGAHI. */
void detectgraph(int* graphdriver, int* graphmode);
/* Lowest and highest mode of a classic driver, of the loaded driver (its number or
 * CURRENT_DRIVER); -1 and -1 for any other. */
void getmoderange(int graphdriver, int* lomode, int* himode);
/* Returns the last error code and resets it to grOk. */
int graphresult(void);
/* Our message text for an error code. */
char* grapherrormsg(int errorcode);
/* Enters a mode of the loaded driver and resets every setting; an invalid mode records
 * grInvalidMode. */
void setgraphmode(int mode);
/* Current mode; highest mode of the loaded driver. */
int getgraphmode(void);
int getmaxmode(void);
/* Leaves graphics for the text screen until the next setgraphmode. */
void restorecrtmode(void);
/* Leaves graphics and frees the surface and the fonts. */
void closegraph(void);
/* Resets viewport, position, colours, palette, styles and text settings. */
void graphdefaults(void);
/* Pages 0 and 1, in every mode: drawing, reading and clearing use the active page, the display
 * shows the visual page. Entering a mode makes page 0 both, the other page blank. Another page
 * number records grError and changes nothing. Flipping copies no pixels. */
void setactivepage(int page);
void setvisualpage(int page);

/* ---- queries -------------------------------------------------------------- */

/* Largest screen coordinates; highest colour number (255, or a classic driver's: see the
 * table of drivers). */
int getmaxx(void);
int getmaxy(void);
int getmaxcolor(void);
/* Pixel shape: xasp / yasp is a pixel's width over its height, the mode's unless
 * setaspectratio gave another. */
void getaspectratio(int* xasp, int* yasp);
/* The shape circles, arcs and pie slices are drawn with until a mode is entered; values of 0
 * or less record grError and change nothing. */
void setaspectratio(int xasp, int yasp);
/* Returns the previous size (4096 at first) and keeps the new one; fills need no fixed buffer
 * here, so it changes nothing else. */
unsigned setgraphbufsize(unsigned bufsize);
/* The memory hooks of the classic library: malloc and free unless the program defines its
 * own. */
void* _graphgetmem(unsigned size);
void _graphfreemem(void* ptr, unsigned size);
/* The name the driver was installed under or a classic driver's file name ("EGAVGA");
 * a mode's name from the driver file, or the classic mode's and the size shown ("VGALO
 * 640 x 400"). */
char* getdrivername(void);
char* getmodename(int mode_number);
/* Copies of the current settings; a null pointer is ignored. */
void getviewsettings(viewporttype* viewport);
void getlinesettings(linesettingstype* lineinfo);
void getfillsettings(fillsettingstype* fillinfo);
/* The 8 bytes last given to setfillpattern. */
void getfillpattern(char* pattern);
void gettextsettings(textsettingstype* texttypeinfo);
/* Drawing and background colour; the position, viewport-relative. */
int getcolor(void);
int getbkcolor(void);
int getx(void);
int gety(void);
/* Size 16 and the colour numbers of entries 0-15; that size; the record of a freshly set mode. */
void getpalette(palettetype* palette);
int getpalettesize(void);
palettetype* getdefaultpalette(void);
/* Centre and both end points of the arc drawn last (arc, ellipse, pieslice); a null pointer is
 * ignored. */
void getarccoords(arccoordstype* arccoords);
/* Colour at viewport-relative (x, y); 0 outside the screen. */
unsigned getpixel(int x, int y);
/* Size of a text in the current style: font 0 is 8 x size high; a GB2312 pair is 16 x size wide.
 * With the classic drivers (DETECT, CGA ... PC3270) every byte is a character of the PC set, so
 * two high bytes in a row are two characters; with a driver loaded from a file (BRIX256) a
 * GB2312 pair is one Chinese character, in every font and call. */
int textheight(const char* textstring);
int textwidth(const char* textstring);
/* Bytes getimage needs for the rectangle; 0 (and grError) when that does not fit an unsigned. */
unsigned imagesize(int left, int top, int right, int bottom);

/* ---- screen --------------------------------------------------------------- */

/* Screen coordinates; clips drawing unless clip is 0; moves the position to (0, 0). */
void setviewport(int left, int top, int right, int bottom, int clip);
/* Clears the whole screen to colour 0 and moves the position to (0, 0). */
void cleardevice(void);
/* Clears the viewport to colour 0 and moves the position to (0, 0). */
void clearviewport(void);

/* ---- drawing -------------------------------------------------------------- */

/* Colour of lines, outlines and text (its low 8 bits). */
void setcolor(int color);
/* Entry 0 takes the default colour of entry color (0-255; others record grError). In the EGA
 * and VGA sixteen-colour modes: colour number 0-15, entry 0 takes its classic EGA value. */
void setbkcolor(int color);
/* Style 0-4 (4 draws upattern, most significant bit first); thickness 1 or 3. */
void setlinestyle(int linestyle, unsigned upattern, int thickness);
/* Lines drawn with COPY_PUT or XOR_PUT. */
void setwritemode(int mode);
/* Move the position, absolutely or by an offset, without drawing. */
void moveto(int x, int y);
void moverel(int dx, int dy);
/* Draw from the position to a point (absolute or offset) and move the position there. */
void lineto(int x, int y);
void linerel(int dx, int dy);
/* Draws between two points in the line style; the position stays. */
void line(int x1, int y1, int x2, int y2);
/* Outline in the line style; corners in either order. */
void rectangle(int left, int top, int right, int bottom);
/* Joins numpoints (x, y) pairs in the line style; each shared corner is drawn once. */
void drawpoly(int numpoints, const int* polypoints);
/* Angles in degrees, counter-clockwise from three o'clock; the mode's aspect ratio applies. */
void arc(int x, int y, int stangle, int endangle, int radius);
/* A full circle; its vertical radius is radius x xasp / yasp. */
void circle(int x, int y, int radius);
/* An elliptical arc with its own radii; the aspect ratio does not apply. */
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
/* Viewport-relative, clipped; the colour's low 8 bits. */
void putpixel(int x, int y, int color);
/* Pattern 0-11 of the classic set, or USER_FILL after setfillpattern. */
void setfillstyle(int pattern, int color);
/* Eight rows, top first, most significant bit leftmost. */
void setfillpattern(const char* upattern, int color);
/* Filled, no outline; corners in either order. */
void bar(int left, int top, int right, int bottom);
/* Filled and outlined, with a side face of the given depth and, if topflag, a top face. */
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
/* Even-odd fill of numpoints (x, y) pairs, outlined in the current line style. */
void fillpoly(int numpoints, const int* polypoints);
/* A filled ellipse, outlined in the drawing colour. */
void fillellipse(int x, int y, int xradius, int yradius);
/* Border fill: the region around viewport-relative (x, y) that colour border encloses (pixels
 * joined by horizontal and vertical steps, so a diagonal line of the border colour closes it)
 * takes the fill style and colour, within the viewport when clipping is on (else the screen).
 * A seed of the border colour, or outside, fills nothing. */
void floodfill(int x, int y, int border);
/* A filled circular sector, outlined by its arc and both radii. */
void pieslice(int x, int y, int stangle, int endangle, int radius);
/* A filled elliptical sector, outlined by its arc and both radii. */
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);

/* ---- text ----------------------------------------------------------------- */

/* Font 0 is built in; fonts 1-10 load on first use from the driver path (TRIP, LITT, SANS,
   GOTH, SCRI, SIMP, TSCR, LCOM, EURO, BOLD .CHR) or from the copy given to registerbgifont;
   numbers from installuserfont from their files; other numbers record grInvalidFontNum.
   charsize 1-10 (larger ones are 10): font 0 draws each dot as charsize x charsize pixels;
   stroked fonts scale their design size, charsize 4, by 1/2, 5/8, 4/5, 1, 5/4, 3/2, 2, 5/2,
   3, 4, so every step is at least a fifth larger than the one before; 0 is the scale of
   setusercharsize. */
void settextstyle(int font, int direction, int charsize);
/* Installs a stroked font file of the classic layout, read when settextstyle first asks for
   it (then from the driver path if the name alone finds nothing); the same name again gives
   the same number. Returns its font number (11 on), grError when the table of 20 is full or
   the name empty. */
int installuserfont(const char* name);
/* Where outtext and outtextxy put a text relative to its point: LEFT/CENTER/RIGHT,
 * BOTTOM/CENTER/TOP. */
void settextjustify(int horiz, int vert);
/* Scale of charsize 0: width by multx/divx, height by multy/divy. */
void setusercharsize(int multx, int divx, int multy, int divy);
/* Draws at the position; advances it for horizontal left-justified text. */
void outtext(const char* textstring);
/* Draws at (x, y) in the current colour, style and justification; the position stays. */
void outtextxy(int x, int y, const char* textstring);

/* ---- linked-in drivers and fonts ----------------------------------------- */

/* Objects a program names to link a driver or font in, for registerbgidriver and
 * registerbgifont (the _far forms for registerfarbgidriver and registerfarbgifont); calling one
 * does nothing. The drivers are built in anyway; a registered font is drawn from the copy linked
 * into the program, and its file is not read. */
void CGA_driver(void);
void EGAVGA_driver(void);
void IBM8514_driver(void);
void Herc_driver(void);
void ATT_driver(void);
void PC3270_driver(void);
void triplex_font(void);
void small_font(void);
void sansserif_font(void);
void gothic_font(void);
extern int CGA_driver_far[];
extern int EGAVGA_driver_far[];
extern int IBM8514_driver_far[];
extern int Herc_driver_far[];
extern int ATT_driver_far[];
extern int PC3270_driver_far[];
extern int triplex_font_far[];
extern int small_font_far[];
extern int sansserif_font_far[];
extern int gothic_font_far[];
/* The driver number of a linked-in driver (EGAVGA_driver: VGA); anything else records and
 * returns grInvalidDriver. */
int registerbgidriver(void (*driver)(void));
int registerfarbgidriver(void* driver);
/* The font number of a linked-in font (triplex_font: TRIPLEX_FONT); anything else records and
 * returns grInvalidFont. */
int registerbgifont(void (*font)(void));
int registerfarbgifont(void* font);

/* ---- palette and images --------------------------------------------------- */

/* Entry colornum takes the default colour of entry color (both 0-255, else grError). In the EGA
 * and VGA sixteen-colour modes: entry 0-15 takes EGA colour value 0-63 (EGA_colors). */
void setpalette(int colornum, int color);
/* Sets the first size (at most 16) entries from the record, -1 leaving one unchanged, and
 * every other entry to its default. In the EGA and VGA sixteen-colour modes the values are EGA
 * colour values, other entries stay, and one value out of 0-63 refuses the whole record. */
void setallpalette(const palettetype* palette);
/* Sets an entry from 6-bit DAC intensities (0-63). In the EGA and VGA sixteen-colour modes
 * colornum 0-63 is a DAC register: every entry holding that EGA value shows the colour. */
void setrgbpalette(int colornum, int red, int green, int blue);
/* Stores the rectangle (viewport-relative) as width-1, height-1 (16-bit each) and the pixels;
 * pixels off the screen read as 0. */
void getimage(int left, int top, int right, int bottom, void* bitmap);
/* Puts an image stored by getimage with COPY_PUT, XOR_PUT, OR_PUT, AND_PUT or NOT_PUT, clipped
 * to the viewport when clipping is on (else to the screen). */
void putimage(int left, int top, const void* bitmap, int op);

#ifdef __cplusplus
}

/* C++ only: the same calls for 16-bit numbers and point records. The 16-bit detect routine is
 * a template, so installuserdriver(name, NULL) still means the int form. */
template <typename Result>
int installuserdriver(const char* name, Result (*detect)());
template <>
int installuserdriver<int16_t>(const char* name, int16_t (*detect)());
void initgraph(int16_t* driver, int16_t* mode, const char* path);
void getaspectratio(int16_t* xasp, int16_t* yasp);
void drawpoly(int numpoints, const int16_t* polypoints);
void drawpoly(int numpoints, const pointtype* points);
void fillpoly(int numpoints, const int16_t* polypoints);
void fillpoly(int numpoints, const pointtype* points);
#endif

#endif
