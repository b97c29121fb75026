// ZARIMEK.cpp -- the main module of ザリメク.
//
// WINMAIN registers the window class, creates the main window with its title
// picture and the menu MMENU, takes today's year and month as the requested
// date and runs the message loop.  WINPROCEDURE turns the four menu commands
// into modal dialogs: date entry (YDIALOG), the About box (ABOUT) and the two
// month calendars (RDIALOG, KDIALOG), each calendar only after the requested
// date has passed Inchk and YMDchk; a failed test opens a warning instead
// (CDIALOG: not a digit, C2DIALOG: out of range).  A calendar whose new-moon
// table d.dat could not be opened is not shown; C3DIALOG says so instead.
// Under the current rules the menu is MMENU2, whose calendar pop-up also
// opens the month's almanac (RCDIALOG), checked as the calendars are.
//
// This file is compiled with the execution character set CP932: every text
// literal below is Shift-JIS bytes.
#include "app/ZARIMEK.h"
#include "app/rekichu.h"
#include "app/today_mark.h"
#include "app/zarimek_ids.h"

#include "calendar/calendar.h"
#include "month/month.h"
#include "month/rules.h"

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>

// --- the requested date ------------------------------------------------------------
char my_year[5];
char my_month[3];
std::int16_t YEAR_OF_ME = 0;
std::int16_t MONTH_OF_ME = 0;

// --- the rule set ------------------------------------------------------------------
const zarimek::rule_set* RULES_OF_ME = &zarimek::classic_rules();

// --- today, as DOS gave it at start-up -----------------------------------------
zarimek::app::today_date TODAY_OF_ME;

// --- the calendar fonts ----------------------------------------------------------------
// lf: the cells, 16 pixels; lf2: the titles, 25 pixels.  A fixed-pitch Roman
// Shift-JIS face, "MS 明朝".
const LOGFONT lf = {-16,
                    0,
                    0,
                    0,
                    FW_NORMAL,
                    0,
                    0,
                    0,
                    SHIFTJIS_CHARSET,
                    OUT_TT_PRECIS,
                    CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY,
                    FIXED_PITCH | FF_ROMAN,
                    "MS 明朝"};
const LOGFONT lf2 = {-25,
                     0,
                     0,
                     0,
                     FW_NORMAL,
                     0,
                     0,
                     0,
                     SHIFTJIS_CHARSET,
                     OUT_TT_PRECIS,
                     CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY,
                     FIXED_PITCH | FF_ROMAN,
                     "MS 明朝"};

// --- module storage of the main window ---------------------------------------------------
char szExeName[7] = "VELDIX";
HINSTANCE hInst;
HBITMAP hBitmap;
FARPROC lpfnDP1, lpfnDP2, lpfnDP3, lpfnDP4, lpfnDP5, lpfnDP6;
FARPROC lpfnDP7; // CHUUKOKU3, the warning of a missing new-moon table
FARPROC lpfnDP8; // REKIPROCEDURE, the month's almanac (current rules)

namespace {

// The models the calendar dialogs paint, filled on each opening (the
// fills return them; the paints read them back here): the rokuyo calendar,
// the old calendar, and the month's almanac as the dialog draws it.
zarimek::rokuyo_calendar rokuyo_data;
zarimek::kyureki_calendar kyureki_data;
zarimek::rekichu::page rekichu_data;

// Whether the window offers the month's almanac: under rules whose days
// carry one (the current rules); the classic menu stays the program's own.
bool rekichu_offered() {
    return RULES_OF_ME->almanac != nullptr;
}

// Writes a number as base-10 text without leading zeros into a text field;
// a number too long for the field leaves it empty.
template <std::size_t N>
void number_text(char (&field)[N], unsigned value) {
    const auto r = std::to_chars(field, field + N - 1, value);
    *(r.ec == std::errc{} ? r.ptr : field) = '\0';
}

// A calendar command (IDM_ROKUYO, IDM_KYUREKI, IDM_REKICHU): the dialog only
// when both tests pass.
// The fill of the calendar's WM_INITDIALOG raises the table flag when d.dat
// could not be opened; the dialog then ends at once and the warning C3DIALOG
// opens in its place.
void calendar_command(HWND hW, LPCSTR lpTemplate, FARPROC lpfnDP) {
    if (Inchk() == 1) {
        if (YMDchk() == 1) {
            DialogBox(hInst, lpTemplate, hW, lpfnDP);
            if (zarimek::ddat_open_failed()) {
                DialogBox(hInst, "C3DIALOG", hW, lpfnDP7);
            }
        } else {
            DialogBox(hInst, "C2DIALOG", hW, lpfnDP5);
        }
    } else {
        DialogBox(hInst, "CDIALOG", hW, lpfnDP4);
    }
}

// The text colour of a cell's colour code: 0 red, 6 blue, otherwise black.
COLORREF code_color(std::int16_t code) {
    switch (code) {
    case 0:
        return RGB(255, 0, 0);
    case 6:
        return RGB(0, 0, 255);
    default:
        return RGB(0, 0, 0);
    }
}

// A piece of a calendar's title: its text and x (y is 7).
struct title_piece {
    const char* text;
    int x;
};

// The paint of both calendars.  The title in lf2, black: its pieces at y 7
// (the old-calendar view's sign and month name, the rokuyo calendar's
// month).  Then all 42 cells in lf, row by row: the upper text at
// (x, 40 + 30 j), the lower at (x, 55 + 30 j), x = xleft + xstep i, in the
// colour of the cell's code.  Under the current rules today's day label is
// then circled in red (`today`).
template <std::size_t LowerWidth>
void calendar_paint(HWND hW, std::initializer_list<title_piece> title,
                    const zarimek::text_grid<5>& line1_data,
                    const zarimek::text_grid<LowerWidth>& line2_data,
                    const zarimek::code_grid& line3_data, int xleft, int xstep,
                    const std::optional<zarimek::app::ring>& today) {
    PAINTSTRUCT ps;
    HDC hD = BeginPaint(hW, &ps);
    HFONT hF2 = CreateFontIndirect(&lf2);
    SelectObject(hD, hF2);
    SetTextColor(hD, RGB(0, 0, 0));
    for (const title_piece& piece : title) {
        TextOut(hD, piece.x, 7, piece.text, lstrlen(piece.text));
    }
    HFONT hF = CreateFontIndirect(&lf);
    SelectObject(hD, hF);
    DeleteObject(hF2);
    int y = 40; // each row 30 pixels below the one before, its lower line 15 below it
    for (std::size_t j = 0; j < zarimek::kRows; j++, y += 30) {
        int x = xleft;
        for (std::size_t i = 0; i < zarimek::kColumns; i++, x += xstep) {
            SetTextColor(hD, code_color(line3_data[i][j]));
            TextOut(hD, x, y, line1_data[i][j].data(), lstrlen(line1_data[i][j].data()));
            TextOut(hD, x, y + 15, line2_data[i][j].data(), lstrlen(line2_data[i][j].data()));
        }
    }
    if (today) {
        HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
        HGDIOBJ old_pen = SelectObject(hD, pen);
        HGDIOBJ old_brush = SelectObject(hD, GetStockObject(NULL_BRUSH));
        Ellipse(hD, today->left, today->top, today->right, today->bottom);
        SelectObject(hD, old_brush);
        SelectObject(hD, old_pen);
        DeleteObject(pen);
    }
    EndPaint(hW, &ps);
    DeleteObject(hF);
}

// The current rules' look (today_mark.h): the title names the year, today
// is circled.  The classic rules keep the program's own dialogs.
bool current_look() {
    return RULES_OF_ME == &zarimek::current_rules();
}

// The fill of each calendar for the requested month, by the chosen rules.
void fill_rokuyo(int yyyy, int mm) {
    rokuyo_data = zarimek::ym2rcal(*RULES_OF_ME, yyyy, mm);
}

void fill_kyureki(int yyyy, int mm) {
    kyureki_data = zarimek::ym2kcal(*RULES_OF_ME, yyyy, mm);
}

// The paint of each calendar from its model: RDIALOG's title at x 130 and
// columns 35 pixels apart from x 50; KDIALOG's sign at 110 and name at 160,
// columns 45 apart from x 10.  Under the current rules the title names the
// year and month ("2027年 １月"; KDIALOG's before its sign and name), kept
// centred where the classic title is.
void paint_rokuyo(HWND hW) {
    const zarimek::rokuyo_calendar& cal = rokuyo_data;
    if (!current_look()) {
        calendar_paint(hW, {{cal.line0_data.data(), 130}}, cal.line1_data, cal.line2_data,
                       cal.line3_data, 50, 35, std::nullopt);
        return;
    }
    const std::string title = zarimek::app::year_month_title(YEAR_OF_ME, MONTH_OF_ME);
    const int x = zarimek::app::centred_x(130, lstrlen(cal.line0_data.data()),
                                          static_cast<int>(title.size()));
    calendar_paint(hW, {{title.c_str(), x}}, cal.line1_data, cal.line2_data, cal.line3_data, 50, 35,
                   zarimek::app::today_ring(YEAR_OF_ME, MONTH_OF_ME, TODAY_OF_ME, 50, 35));
}

void paint_kyureki(HWND hW) {
    const zarimek::kyureki_calendar& cal = kyureki_data;
    if (!current_look()) {
        calendar_paint(hW, {{cal.line00_data.data(), 110}, {cal.line0_data.data(), 160}},
                       cal.line1_data, cal.line2_data, cal.line3_data, 10, 45, std::nullopt);
        return;
    }
    // The year's title, a space, then the sign and the name 50 pixels
    // apart, as they are: the whole moved to keep the middle of the classic
    // title (x 110 to 160 + its name).
    const std::string title = zarimek::app::year_month_title(YEAR_OF_ME, MONTH_OF_ME);
    const int classic_bytes = 50 / 12 + lstrlen(cal.line0_data.data());
    const int x = zarimek::app::centred_x(110, classic_bytes,
                                          static_cast<int>(title.size()) + 1 + classic_bytes);
    const int sign_x = x + (static_cast<int>(title.size()) + 1) * 12;
    calendar_paint(hW,
                   {{title.c_str(), x},
                    {cal.line00_data.data(), sign_x},
                    {cal.line0_data.data(), sign_x + 50}},
                   cal.line1_data, cal.line2_data, cal.line3_data, 10, 45,
                   zarimek::app::today_ring(YEAR_OF_ME, MONTH_OF_ME, TODAY_OF_ME, 10, 45));
}

// The almanac: its texts placed for the requested month, then drawn as the
// calendars draw theirs -- the title black in lf2, every other text in lf in
// the colour of its day's code.
void fill_rekichu(int yyyy, int mm) {
    rekichu_data =
        zarimek::rekichu::rekichu_layout(zarimek::rekichu::rekichu_month(*RULES_OF_ME, yyyy, mm));
}

void paint_rekichu(HWND hW) {
    PAINTSTRUCT ps;
    HDC hD = BeginPaint(hW, &ps);
    HFONT hF2 = CreateFontIndirect(&lf2);
    SelectObject(hD, hF2);
    SetTextColor(hD, RGB(0, 0, 0));
    for (const zarimek::rekichu::text_out& t : rekichu_data.texts) {
        if (t.title) {
            TextOut(hD, t.x, t.y, t.text.c_str(), lstrlen(t.text.c_str()));
        }
    }
    HFONT hF = CreateFontIndirect(&lf);
    SelectObject(hD, hF);
    DeleteObject(hF2);
    for (const zarimek::rekichu::text_out& t : rekichu_data.texts) {
        if (!t.title) {
            SetTextColor(hD, code_color(t.code));
            TextOut(hD, t.x, t.y, t.text.c_str(), lstrlen(t.text.c_str()));
        }
    }
    EndPaint(hW, &ps);
    DeleteObject(hF);
}

// Both calendar dialogs: WM_INITDIALOG fills the model for the requested
// date (a missing new-moon table ends the dialog before any paint, and the
// warning follows); WM_PAINT draws it; only the own button (id) ends it.
BOOL calendar_dialog(HWND hW, UINT wM, WPARAM wP, void (*fill)(int, int), void (*paint)(HWND),
                     WPARAM id) {
    switch (wM) {
    case WM_INITDIALOG:
        zarimek::ddat_clear_open_failed();
        fill(YEAR_OF_ME, MONTH_OF_ME);
        if (zarimek::ddat_open_failed()) {
            EndDialog(hW, 0); // no table, no calendar: the warning follows
        }
        return TRUE;
    case WM_PAINT:
        paint(hW);
        return TRUE;
    case WM_COMMAND:
        if (wP == id) { // "終り"
            EndDialog(hW, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The dialogs that end only through their one button (id), with value 0.
BOOL one_button_dialog(HWND hW, UINT wM, WPARAM wP, WPARAM id) {
    switch (wM) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (wP == id) {
            EndDialog(hW, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

// --- start-up ---------------------------------------------------------------------------------
int WINMAIN(HINSTANCE hI, HINSTANCE hPI, LPSTR /*lpszCP*/, int nCS) {
    if (hPI == nullptr) {
        WNDCLASS wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WINPROCEDURE;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hI;
        wc.hIcon = LoadIcon(hI, "ICON_1");
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = rekichu_offered() ? "MMENU2" : "MMENU";
        wc.lpszClassName = szExeName;
        RegisterClass(&wc);
    }

    HWND hW = CreateWindow(szExeName, "ザリメク", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                           CW_USEDEFAULT, CW_USEDEFAULT, 530, 360, nullptr, nullptr, hI, nullptr);
    if (hW == nullptr) {
        // No window: there is nothing to run a message loop for.
        return 1;
    }

    // Today's year and month from DOS (INT 21h, function 2Ah).
    REGS in{};
    REGS out{};
    in.h.ah = 0x2A;
    intdos(&in, &out);
    number_text(my_year, out.x.cx);
    number_text(my_month, out.h.dh);
    TODAY_OF_ME = {out.x.cx, out.h.dh, out.h.dl};

    ShowWindow(hW, nCS);
    UpdateWindow(hW);

    MSG ms;
    while (GetMessage(&ms, nullptr, 0, 0)) {
        TranslateMessage(&ms);
        DispatchMessage(&ms);
    }
    return ms.wParam;
}

// --- the main window ---------------------------------------------------------------------------
LRESULT WINPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM lP) {
    switch (wM) {
    case WM_CREATE:
        hInst = reinterpret_cast<const CREATESTRUCT*>(lP)->hInstance;
        hBitmap = LoadBitmap(hInst, "BITMAP_1");
        lpfnDP1 = MakeProcInstance(CALPROCEDURE, hInst);
        lpfnDP2 = MakeProcInstance(DIAPROCEDURE, hInst);
        lpfnDP3 = MakeProcInstance(ABOUT, hInst);
        lpfnDP4 = MakeProcInstance(CHUUKOKU, hInst);
        lpfnDP5 = MakeProcInstance(CHUUKOKU2, hInst);
        lpfnDP6 = MakeProcInstance(KYUPROCEDURE, hInst);
        lpfnDP7 = MakeProcInstance(CHUUKOKU3, hInst);
        lpfnDP8 = MakeProcInstance(REKIPROCEDURE, hInst);
        return 0;

    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hD = BeginPaint(hW, &ps);
        DrawBitmap(hD, hBitmap, 0, 0);
        EndPaint(hW, &ps);
        return 0;
    }

    case WM_DESTROY:
        DeleteObject(hBitmap);
        PostQuitMessage(0);
        return 0;

    case WM_COMMAND:
        switch (wP) {
        case IDM_ROKUYO: // "&Rｻﾞﾘﾒｸ"
            calendar_command(hW, "RDIALOG", lpfnDP1);
            return 0;
        case IDM_DATE: // "&Y日付入力"
            DialogBox(hInst, "YDIALOG", hW, lpfnDP2);
            return 0;
        case IDM_ABOUT: // "&J自己紹介"
            DialogBox(hInst, "ABOUT", hW, lpfnDP3);
            return 0;
        case IDM_KYUREKI: // "&K旧暦ｶﾚﾝﾀﾞ"
            calendar_command(hW, "KDIALOG", lpfnDP6);
            return 0;
        case IDM_REKICHU: // "&A暦注", in MMENU2 only
            if (rekichu_offered()) {
                calendar_command(hW, "RCDIALOG", lpfnDP8);
                return 0;
            }
            return DefWindowProc(hW, wM, wP, lP);
        default:
            return DefWindowProc(hW, wM, wP, lP);
        }

    default:
        return DefWindowProc(hW, wM, wP, lP);
    }
}

// --- date entry and validation -------------------------------------------------------------------
BOOL DIAPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    switch (wM) {
    case WM_INITDIALOG:
        SetDlgItemText(hW, IDC_YEAR, my_year);
        SetDlgItemText(hW, IDC_MONTH, my_month);
        return TRUE;
    case WM_COMMAND:
        if (wP == IDC_DATE_DONE) { // "入力終り"
            GetDlgItemText(hW, IDC_YEAR, my_year, sizeof my_year);
            GetDlgItemText(hW, IDC_MONTH, my_month, sizeof my_month);
            EndDialog(hW, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int Inchk() {
    int flg = 0;
    YEAR_OF_ME = 0;
    MONTH_OF_ME = 0;
    for (const char* p = my_year; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') {
            flg++;
        } else {
            YEAR_OF_ME = static_cast<std::int16_t>(YEAR_OF_ME * 10 + (*p - '0'));
        }
    }
    for (const char* p = my_month; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') {
            flg++;
        } else {
            MONTH_OF_ME = static_cast<std::int16_t>(MONTH_OF_ME * 10 + (*p - '0'));
        }
    }
    return flg == 0 ? 1 : 0;
}

int YMDchk() {
    const zarimek::rule_set& rules = *RULES_OF_ME;
    if (rules.first_year <= YEAR_OF_ME && YEAR_OF_ME <= rules.last_year && 1 <= MONTH_OF_ME &&
        MONTH_OF_ME <= 12) {
        return 1;
    }
    return 0;
}

// --- the About box and the warnings --------------------------------------------
BOOL ABOUT(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return one_button_dialog(hW, wM, wP, IDC_ABOUT_OK);
}

BOOL CHUUKOKU(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return one_button_dialog(hW, wM, wP, IDC_CHUUKOKU_OK);
}

BOOL CHUUKOKU2(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return one_button_dialog(hW, wM, wP, IDC_CHUUKOKU2_OK);
}

BOOL CHUUKOKU3(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return one_button_dialog(hW, wM, wP, IDC_CHUUKOKU3_OK);
}

// --- the calendar dialogs ---------------------------------------------------------
BOOL CALPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return calendar_dialog(hW, wM, wP, fill_rokuyo, paint_rokuyo, IDC_ROKUYO_END);
}

BOOL KYUPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return calendar_dialog(hW, wM, wP, fill_kyureki, paint_kyureki, IDC_KYUREKI_END);
}

BOOL REKIPROCEDURE(HWND hW, UINT wM, WPARAM wP, LPARAM /*lP*/) {
    return calendar_dialog(hW, wM, wP, fill_rekichu, paint_rekichu, IDC_REKICHU_END);
}
