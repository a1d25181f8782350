/* The other order: a line with the C library first, then keys with getch. */
#include <conio.h>
#include <stdio.h>

int main(void) {
  char word[16] = "";
  int first, second;
  if (scanf("%15s", word) != 1) return 2;
  first = getch(); /* the Enter that ended the line went with it, as on the PC */
  second = getch();
  printf("word %s, keys %d %d\n", word, first, second);
  return 0;
}
