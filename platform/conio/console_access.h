// What dos.h's BIOS and DOS services share with conio: the console in use now, key codes given
// back ahead of the keyboard, and the hook that runs emulated interrupts at the program's waits.
#pragma once

#include <initializer_list>

#include "platform/console/conio_console.h"

namespace brix::conio {

// The console attached to the screen in use now (the text screen or the graphics cells).
console::ConioConsole& current_console();

// Puts key codes back in front of every waiting key, in the given order (an int 16h peek).
void give_back_keys(std::initializer_list<int> codes);

// Called after every wait of getch, kbhit and delay (and before getch blocks); null for none.
void set_wait_hook(void (*hook)());
// Runs the hook, if any: for dos.h's own waits.
void run_wait_hook();

}  // namespace brix::conio
