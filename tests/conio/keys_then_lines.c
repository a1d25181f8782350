/* A menu as old programs wrote it: a key with getch, then numbers and lines with the C
 * library's own calls, then keys again. Prints what each call got. */
#include <conio.h>
#include <stdio.h>
#include <string.h>

int main(void) {
  int choice, number = 0, scanned, second;
  char line[64] = "";
  choice = getch();
  scanned = scanf("%d", &number);
  getchar(); /* the end of the number's line */
  if (fgets(line, sizeof line, stdin) != NULL) line[strcspn(line, "\n")] = '\0';
  second = getch();
  printf("key %c, %d number %d, line '%s', key %c", choice, scanned, number, line, second);
  if (kbhit()) printf(", then %d", getch());
  printf("\n");
  return 0;
}
