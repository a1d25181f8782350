// The driver and font objects a program links in by name, and the calls that register them.
// The classic drivers are built in anyway, so registering one only checks it; a registered
// font is read from the copy compiled into the library instead of from its file. Nothing else
// refers to this file, so only programs that name these objects carry the font copies.
#include <graphics.h>
#include "platform/graphics/linked_fonts.h"
#include "platform/graphics/state.h"

namespace {

// Each object does something of its own, so no linker folds two of them into one address.
volatile int g_named = 0;

}  // namespace

void CGA_driver(void) {
  g_named = CGA;
}
void EGAVGA_driver(void) {
  g_named = VGA;
}
void IBM8514_driver(void) {
  g_named = IBM8514;
}
void Herc_driver(void) {
  g_named = HERCMONO;
}
void ATT_driver(void) {
  g_named = ATT400;
}
void PC3270_driver(void) {
  g_named = PC3270;
}
void triplex_font(void) {
  g_named = -TRIPLEX_FONT;
}
void small_font(void) {
  g_named = -SMALL_FONT;
}
void sansserif_font(void) {
  g_named = -SANS_SERIF_FONT;
}
void gothic_font(void) {
  g_named = -GOTHIC_FONT;
}

int CGA_driver_far[1];
int EGAVGA_driver_far[1];
int IBM8514_driver_far[1];
int Herc_driver_far[1];
int ATT_driver_far[1];
int PC3270_driver_far[1];
int triplex_font_far[1];
int small_font_far[1];
int sansserif_font_far[1];
int gothic_font_far[1];

namespace {

// An object by either of its names, and the driver or font number it stands for.
struct LinkedObject {
  void (*object)(void);
  const int* far_object;
  int number;
};

const LinkedObject kDrivers[] = {
    {CGA_driver, CGA_driver_far, CGA},
    {EGAVGA_driver, EGAVGA_driver_far, VGA},
    {IBM8514_driver, IBM8514_driver_far, IBM8514},
    {Herc_driver, Herc_driver_far, HERCMONO},
    {ATT_driver, ATT_driver_far, ATT400},
    {PC3270_driver, PC3270_driver_far, PC3270},
};

const LinkedObject kFonts[] = {
    {triplex_font, triplex_font_far, TRIPLEX_FONT},
    {small_font, small_font_far, SMALL_FONT},
    {sansserif_font, sansserif_font_far, SANS_SERIF_FONT},
    {gothic_font, gothic_font_far, GOTHIC_FONT},
};

// The number of the object at `address`, or `refusal` (recorded for graphresult).
template <size_t N>
int number_of(const LinkedObject (&objects)[N], const void* address, int refusal) {
  for (const LinkedObject& o : objects) {
    if (address == reinterpret_cast<const void*>(o.object) || address == o.far_object)
      return o.number;
  }
  brix::gfx::set_error(refusal);
  return refusal;
}

int register_font(const void* address) {
  const int font = number_of(kFonts, address, grInvalidFont);
  if (font > 0)
    brix::gfx::context().linked_fonts[static_cast<size_t>(font)] =
        brix::gfx::linked_font_file(font);
  return font;
}

}  // namespace

int registerbgidriver(void (*driver)(void)) {
  return number_of(kDrivers, reinterpret_cast<const void*>(driver), grInvalidDriver);
}

int registerfarbgidriver(void* driver) {
  return number_of(kDrivers, driver, grInvalidDriver);
}

int registerbgifont(void (*font)(void)) {
  return register_font(reinterpret_cast<const void*>(font));
}

int registerfarbgifont(void* font) {
  return register_font(font);
}
