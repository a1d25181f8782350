// The small run-time helpers the demo expects of its old C library.
#pragma once

namespace dosrt {

constexpr int kRandMax = 32767;

// Next value of the generator, 0 .. 32767.
int rand();
// Restarts the generator; the same seed gives the same sequence.
void srand(unsigned seed);
// (rand() * n) / 32768 in 32-bit arithmetic: 0 .. n - 1, and 0 for n = 0.
int random(int n);
// Writes value in the given base (2-36) into buffer; negative only in base 10. Returns buffer.
char* itoa(int value, char* buffer, int base);

}  // namespace dosrt
