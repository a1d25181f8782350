/*
 *  STUDENT RECORD SYSTEM  (text mode, conio)
 *  Up/Down arrows or the digit choose, Enter confirms.
 */
#include <conio.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

/* Keeps a class list in memory and shows it through full-screen text pages. main loops: menu
   returns 1 to 4, the matching function draws its page and waits for a key, and 4 ends the loop.
   The pages share list and nstu, where nstu is both the number of records and the index of the
   next free slot, so entries 0 to nstu - 1 are filled. Each page starts with heading, which sets
   the colours and clears the screen. */
#define MAXSTU 20

struct student {
    char name[31];
    int roll;
    int marks;
} list[MAXSTU];
int nstu = 0;

char *items[] = { "1. Add a student", "2. Show all records", "3. Class average", "4. Exit" };

void frame(int l, int t, int r, int b)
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

void heading(char *text)
{
    /* The colours are set before clrscr because it fills the screen with the current background. */
    textbackground(BLUE);
    textcolor(WHITE);
    clrscr();
    textcolor(YELLOW);
    frame(1, 1, 80, 3);
    /* A 21-character title starts at 40 - 10 = column 30 and ends at column 50. */
    gotoxy(40 - strlen(text) / 2, 2);
    cprintf("%s", text);
    textcolor(WHITE);
}

int menu(void)
{
    int sel = 0, i, key;

    heading("STUDENT RECORD SYSTEM");
    for (;;) {
        for (i = 0; i < 4; i++) {
            gotoxy(28, 8 + 2 * i);
            if (i == sel) {
                textbackground(LIGHTGRAY);
                textcolor(BLACK);
            } else {
                textbackground(BLUE);
                textcolor(WHITE);
            }
            /* Padding to 22 keeps the highlight bar equally wide on each item. */
            cprintf(" %-22s ", items[i]);
        }
        textbackground(BLUE);
        textcolor(LIGHTCYAN);
        gotoxy(28, 18);
        cprintf("Your choice: ");
        key = getch();
        /* Extended keys arrive as 0 followed by a second code, which needs a second getch. */
        if (key == 0) {
            key = getch();
            /* Adding 3 modulo 4 steps back without going negative: 0 becomes 3. */
            if (key == 72) sel = (sel + 3) % 4;
            if (key == 80) sel = (sel + 1) % 4;
        }
        else if (key == 13)
            return sel + 1;
        else if (key >= '1' && key <= '4')
            return key - '0';
        else if (key == 27)
            return 4;
    }
}

void add_student(void)
{
    char buf[40];

    heading("ADD A STUDENT");
    if (nstu == MAXSTU) {
        gotoxy(10, 8);
        cprintf("The class is full.");
        getch();
        return;
    }
    gotoxy(10, 8);
    cprintf("Name  : ");
    /* cgets takes its limit from buf[0] and puts the text at buf + 2. Thirty characters and the
       terminator need 33 bytes of buf and 31 of name. */
    buf[0] = 30;
    cgets(buf);
    strcpy(list[nstu].name, buf + 2);
    gotoxy(10, 10);
    cprintf("Roll  : ");
    cscanf("%d", &list[nstu].roll);
    gotoxy(10, 12);
    cprintf("Marks : ");
    cscanf("%d", &list[nstu].marks);
    nstu++;
    gotoxy(10, 15);
    textcolor(LIGHTGREEN);
    cprintf("Saved. %d student(s) in the list.", nstu);
    getch();
}

void show_all(void)
{
    int i;

    heading("ALL RECORDS");
    gotoxy(10, 6);
    textcolor(YELLOW);
    cprintf("%-5s %-30s %5s", "Roll", "Name", "Marks");
    textcolor(WHITE);
    for (i = 0; i < nstu; i++) {
        gotoxy(10, 8 + i);
        cprintf("%-5d %-30s %5d", list[i].roll, list[i].name, list[i].marks);
    }
    gotoxy(10, 22);
    cprintf("Press any key...");
    getch();
}

void average(void)
{
    int i;
    long sum = 0;

    heading("CLASS AVERAGE");
    gotoxy(10, 8);
    /* An empty list must not reach the division by nstu. */
    if (nstu == 0)
        cprintf("No students yet.");
    else {
        for (i = 0; i < nstu; i++)
            sum += list[i].marks;
        /* The cast comes before the division, so 7 marks over 2 students give 3.50, not 3. */
        cprintf("Average marks: %.2f", (float)sum / nstu);
    }
    getch();
}

int main()
{
    int choice;

    do {
        choice = menu();
        switch (choice) {
            case 1: add_student(); break;
            case 2: show_all(); break;
            case 3: average(); break;
        }
    } while (choice != 4);

    textbackground(BLACK);
    textcolor(LIGHTGRAY);
    clrscr();
    cprintf("Goodbye.\r\n");
    return 0;
}
