/* The other order: a line with the C library first, then keys with getch. */
#include <conio.h>
#include <stdio.h>

int main(void) {
  char word[16] = "";
  int first, second;
  if (scanf("%15s", word) != 1) return 2;
  first = getch(); /* the line's own end, still in the buffer: Enter */
  second = getch();
  printf("word %s, keys %d %c\n", word, first, second);
  return 0;
}
