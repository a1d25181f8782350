// The console of the old platform: keys, pauses and text output.
#pragma once

// Waits for one key code without echo; an extended key gives 0, then its scan code.
int getch();
// Non-zero while a key code is waiting; never consumes it.
int kbhit();
// Waits the given milliseconds, keeping the display responsive.
void delay(unsigned milliseconds);
// printf to standard output and, while graphics is left for text mode, onto the text screen.
int console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
