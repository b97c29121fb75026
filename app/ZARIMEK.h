// ZARIMEK.h -- the main module of ザリメク: entry point, window and dialog
// procedures, the requested date and the two calendar fonts.
// Names: docs/names.md
#pragma once

#include "month/rules.h"
#include "platform/zwin.h"

#include <cstdint>

// --- the rule set ---------------------------------------------------------------
// Chosen once by the command line (app/options.cpp) before the window
// opens, classic until then; read by the date check, the menu and the
// fills of the calendar dialogs.  Module storage, as the program keeps the
// requested date.
extern const zarimek::rule_set* RULES_OF_ME;

// --- the requested date ------------------------------------------------------
// The texts are the master copy (today's date at start-up, then what the date
// dialog last stored); the numbers are recomputed from them by Inchk on every
// calendar command.  Shared module storage on purpose: the procedures read
// back what another one stored (the date dialog, Inchk, the calendar fills).
extern char my_year[5];
extern char my_month[3];
extern std::int16_t YEAR_OF_ME;
extern std::int16_t MONTH_OF_ME;

int Inchk();  // input check; 1: both texts hold digits only (an empty text counts so)
int YMDchk(); // year-month check; 1: YEAR_OF_ME in the rule set's years, 1 <= MONTH_OF_ME <= 12

// --- the calendar fonts (LOGFONT): lf the cells, lf2 the titles ----------------
extern const LOGFONT lf;
extern const LOGFONT lf2;

// --- module storage of the main window ------------------------------------------
// Shared on purpose: written on WM_CREATE, read back by every later message.
extern char szExeName[7]; // string, zero-terminated: the window class name
extern HINSTANCE hInst;
extern HBITMAP hBitmap; // the title picture
// Procedure instances (long pointer to function, dialog procedure n): DP1
// CALPROCEDURE (RDIALOG), DP2 DIAPROCEDURE (YDIALOG), DP3 ABOUT, DP4 CHUUKOKU
// (CDIALOG), DP5 CHUUKOKU2 (C2DIALOG), DP6 KYUPROCEDURE (KDIALOG), DP7
// CHUUKOKU3 (C3DIALOG), DP8 REKIPROCEDURE (RCDIALOG).
extern FARPROC lpfnDP1, lpfnDP2, lpfnDP3, lpfnDP4, lpfnDP5, lpfnDP6, lpfnDP7, lpfnDP8;

// --- window and dialog procedures ------------------------------------------------
// CAL: the rokuyo calendar, KYU: 旧 (kyu), the old calendar, DIA: the date
// dialog; CHUUKOKU (忠告): the warnings; REKI: 暦注 (rekichu), the almanac.
LRESULT WINPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP);
BOOL CALPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP);  // RDIALOG
BOOL DIAPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP);  // YDIALOG
BOOL ABOUT(HWND hW, UINT wM, WPARAM wP, LPARAM lP);         // ABOUT
BOOL CHUUKOKU(HWND hW, UINT wM, WPARAM wP, LPARAM lP);      // CDIALOG: not a digit
BOOL CHUUKOKU2(HWND hW, UINT wM, WPARAM wP, LPARAM lP);     // C2DIALOG: out of range
BOOL CHUUKOKU3(HWND hW, UINT wM, WPARAM wP, LPARAM lP);     // C3DIALOG: no d.dat
BOOL KYUPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP);  // KDIALOG
BOOL REKIPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP); // RCDIALOG (current rules)

// --- DBITMAP ---------------------------------------------------------------------
// Draws the whole bitmap unscaled into hdc, its upper-left corner at
// (Top_x, Top_y) in hdc's logical coordinates.
void DrawBitmap(HDC hdc, HBITMAP hBm, int Top_x, int Top_y);
