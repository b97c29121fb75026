// ZARIMEK.h -- the main module of ザリメク: entry point, window and dialog
// procedures, the requested date and the two calendar fonts.
#pragma once

#include "platform/zwin.h"

#include <cstdint>

// --- the requested date ------------------------------------------------------
// The texts are the master copy (today's date at start-up, then what the date
// dialog last stored); the numbers are recomputed from them by Inchk on every
// calendar command.
extern char my_year[5];
extern char my_month[3];
extern std::int16_t YEAR_OF_ME;
extern std::int16_t MONTH_OF_ME;

int Inchk();  // 1: both texts hold digits only (an empty text counts so)
int YMDchk(); // 1: 612 <= YEAR_OF_ME <= 2019 and 1 <= MONTH_OF_ME <= 12

// --- the calendar fonts: cells and titles -------------------------------------
extern const LOGFONT lf;
extern const LOGFONT lf2;

// --- module storage of the main window ------------------------------------------
extern char szExeName[7];
extern HINSTANCE hInst;
extern HBITMAP hBitmap;
extern FARPROC lpfnDP1, lpfnDP2, lpfnDP3, lpfnDP4, lpfnDP5, lpfnDP6, lpfnDP7;

// --- window and dialog procedures ------------------------------------------------
LRESULT WINPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP);
BOOL CALPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP); // RDIALOG
BOOL DIAPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP); // YDIALOG
BOOL ABOUT(HWND hW, UINT wM, WPARAM wP, LPARAM lP);        // ABOUT
BOOL CHUUKOKU(HWND hW, UINT wM, WPARAM wP, LPARAM lP);     // CDIALOG
BOOL CHUUKOKU2(HWND hW, UINT wM, WPARAM wP, LPARAM lP);    // C2DIALOG
BOOL CHUUKOKU3(HWND hW, UINT wM, WPARAM wP, LPARAM lP);    // C3DIALOG
BOOL KYUPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP); // KDIALOG

// --- DBITMAP ---------------------------------------------------------------------
// Draws the whole bitmap unscaled into hdc, its upper-left corner at
// (Top_x, Top_y) in hdc's logical coordinates.
void DrawBitmap(HDC hdc, HBITMAP hBitmap, int Top_x, int Top_y);
