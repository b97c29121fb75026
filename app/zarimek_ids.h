// zarimek_ids.h -- the menu command ids and the dialog control ids of
// ザリメク, shared by the resource script (zarimek.rc), the main module and
// the tests.  Only #define lines: tools/zrc reads this file too.
// Names: docs/names.md
#pragma once

// Menu commands of MMENU and MMENU2 (WM_COMMAND from the main window's menu).
#define IDM_ROKUYO 1  // "&Rｻﾞﾘﾒｸ": the rokuyō calendar, RDIALOG
#define IDM_DATE 2    // "&Y日付入力": date entry, YDIALOG
#define IDM_ABOUT 3   // "&J自己紹介": the About box, ABOUT
#define IDM_KYUREKI 4 // "&K旧暦ｶﾚﾝﾀﾞ": the old-calendar view, KDIALOG
#define IDM_REKICHU 5 // "&A暦注": the month's almanac, RCDIALOG (MMENU2, current rules)

// The one push button of each dialog, the one that ends it.
#define IDC_DATE_DONE 10    // YDIALOG "入力終り"
#define IDC_ROKUYO_END 11   // RDIALOG "終り"
#define IDC_CHUUKOKU_OK 12  // CDIALOG "了解" (not a digit)
#define IDC_CHUUKOKU2_OK 13 // C2DIALOG "了解" (out of range)
#define IDC_ABOUT_OK 14     // ABOUT "了解"
#define IDC_KYUREKI_END 15  // KDIALOG "終り"
#define IDC_CHUUKOKU3_OK 16 // C3DIALOG "了解" (no new-moon table)
#define IDC_REKICHU_END 17  // RCDIALOG "終り"

// The two edit fields of YDIALOG.
#define IDC_YEAR 20  // my_year, at most 4 bytes
#define IDC_MONTH 21 // my_month, at most 2 bytes
