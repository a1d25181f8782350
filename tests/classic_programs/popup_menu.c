/* POPUP.C  a text-mode pop-up menu: the screen under the box is saved
   with gettext and put back with puttext when the box closes.        */
#include <conio.h>
#include <stdio.h>
#include <string.h>

/* Fills the screen with text, pops up a four-line menu over it and checks that the text underneath
   comes back. menu returns the index of the chosen item, or -1 for ESC, and main compares one
   screen row read before and after the call. */
char *items[] = { "New game", "Load game", "Options", "Quit" };
/* Two bytes, character and attribute, for each cell of 24 columns (28 to 51) by 8 rows (8 to 15). */
char under[2 * 24 * 8];

void box(int l, int t, int r, int b)
{
    int i;
    gotoxy(l, t); putch(201);
    for (i = l + 1; i < r; i++) putch(205);
    putch(187);
    for (i = t + 1; i < b; i++) {
        gotoxy(l, i); putch(186);
        gotoxy(r, i); putch(186);
    }
    gotoxy(l, b); putch(200);
    for (i = l + 1; i < r; i++) putch(205);
    putch(188);
}

int menu(void)
{
    int sel = 0, i, key;
    gettext(28, 8, 51, 15, under);
    textbackground(BLUE);
    textcolor(WHITE);
    window(28, 8, 51, 15);
    clrscr();
    /* gotoxy counts from the window's corner, so the full window returns before box uses screen
       positions. */
    window(1, 1, 80, 25);
    box(28, 8, 51, 15);
    for (;;) {
        for (i = 0; i < 4; i++) {
            gotoxy(31, 10 + i);
            textbackground(i == sel ? CYAN : BLUE);
            cprintf(" %-16s ", items[i]);
        }
        key = getch();
        if (key == 0) {
            key = getch();
            /* The selection stops at both ends, which keeps it a valid index into items. */
            if (key == 72 && sel > 0) sel--;
            if (key == 80 && sel < 3) sel++;
        } else if (key == 13)
            break;
        else if (key == 27) {
            sel = -1;
            break;
        }
    }
    puttext(28, 8, 51, 15, under);
    textbackground(BLACK);
    textcolor(LIGHTGRAY);
    return sel;
}

int main(void)
{
    int choice, y, same;
    char line[2 * 80], check[2 * 80];
    clrscr();
    for (y = 1; y <= 24; y++) {
        gotoxy(1, y);
        cprintf("%02d: background text of the program's own screen", y);
    }
    /* Row 10 runs under the box, so it shows whether puttext did its work. */
    gettext(1, 10, 80, 10, line);
    choice = menu();
    gettext(1, 10, 80, 10, check);
    same = memcmp(line, check, sizeof line) == 0;
    movetext(1, 1, 40, 1, 41, 25);
    gotoxy(1, 25);
    clreol();
    printf("\nChose %d (%s), screen restored: %s\n", choice, choice >= 0 ? items[choice] : "none",
           same ? "yes" : "no");
    return 0;
}
