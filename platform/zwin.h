// zwin.h -- our stand-in for the small part of the 16-bit Windows interface
// (USER, GDI, KERNEL) and the DOS date service that ザリメク uses.
//
// Written from what the program needs: the names, record layouts and
// constant values are the ones the program is written against, the
// behaviour is ours (platform/core), drawn by a backend (platform/sdl,
// platform/headless).  Texts are Shift-JIS (code page 932) byte strings
// ended by a NUL.  The program defines WINMAIN; the layer owns main().
//
// Two widenings for a 64-bit host: LPARAM is pointer-sized (WM_CREATE passes a
// pointer in it), and BITMAP ends in a pointer, so GetObject is called with
// sizeof(BITMAP).
#pragma once

#include <cstddef>
#include <cstdint>

// --- scalar types ------------------------------------------------------------
using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ATOM = WORD;
using WPARAM = std::uint16_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// --- handles -------------------------------------------------------------------
// Opaque: the layer keeps the objects in tables and checks every handle it is
// given, so a stale or foreign handle is refused rather than followed.
struct HWND__;
struct HDC__;
struct HINSTANCE__;
struct HGDIOBJ__;
struct HMENU__;
using HWND = HWND__*;
using HDC = HDC__*;
using HINSTANCE = HINSTANCE__*;
using HGDIOBJ = HGDIOBJ__*; // fonts, bitmaps, brushes, icons, cursors
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HICON = HGDIOBJ;
using HCURSOR = HGDIOBJ;
using HMENU = HMENU__*;

// --- procedures ------------------------------------------------------------------
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = DLGPROC; // a procedure instance, as MakeProcInstance returns it

// --- records ---------------------------------------------------------------------
struct POINT {
    int x;
    int y;
};

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// What WM_CREATE's lParam points to.
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    std::int16_t lfHeight;
    std::int16_t lfWidth;
    std::int16_t lfEscapement;
    std::int16_t lfOrientation;
    std::int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

// The register images of the DOS interrupt interface, enough for INT 21h.
struct WORDREGS {
    WORD ax, bx, cx, dx, si, di, cflag;
};
struct BYTEREGS {
    BYTE al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
    WORDREGS x;
    BYTEREGS h;
};

// --- constants ---------------------------------------------------------------------
// messages
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;

inline constexpr WPARAM SC_CLOSE = 0xF060;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// class styles
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;

// window styles
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;

// control styles
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;

// The type of a static text or a button (SS_ICON, BS_DEFPUSHBUTTON, ...): the
// low four bits of its style; the bits above them are options.
constexpr DWORD control_type(DWORD style) {
    return style & 0x0F;
}

inline constexpr int CW_USEDEFAULT = static_cast<std::int16_t>(0x8000);
inline constexpr int SW_SHOWNORMAL = 1;

// resources named by number (not constexpr: a reinterpret_cast cannot be)
inline LPCSTR MAKEINTRESOURCE(unsigned id) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(0x7F00);
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(0x7F00);

// stock objects
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int NULL_BRUSH = 5; // hollow: a figure's inside is left as it is
inline constexpr int BLACK_PEN = 7;  // one pixel, a device context's first pen

// pens
inline constexpr int PS_SOLID = 0;

// GDI
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr int MM_TEXT = 1;
inline constexpr std::int16_t FW_NORMAL = 400;
inline constexpr BYTE SHIFTJIS_CHARSET = 128;
inline constexpr BYTE OUT_TT_PRECIS = 4;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE FIXED_PITCH = 0x01;
inline constexpr BYTE FF_ROMAN = 0x10;

inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}

// --- the program's entry point, called by the layer's main() ------------------------
int WINMAIN(HINSTANCE hI, HINSTANCE hPI, LPSTR lpszCP, int nCS);

// --- USER ------------------------------------------------------------------------------
ATOM RegisterClass(const WNDCLASS* wc);
HWND CreateWindow(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
void UpdateWindow(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
BOOL GetMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);
LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);
HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName);
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName);
FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE hInstance);
void FreeProcInstance(FARPROC lpProc);
int DialogBox(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, FARPROC lpDialogFunc);
void EndDialog(HWND hDlg, int nResult);
void SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCSTR lpString);
int GetDlgItemText(HWND hDlg, int nIDDlgItem, LPSTR lpString, int nMaxCount);
HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint);
void EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
void InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);

// --- GDI -------------------------------------------------------------------------------
HGDIOBJ GetStockObject(int fnObject);
HFONT CreateFontIndirect(const LOGFONT* lplf);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj);
BOOL DeleteObject(HGDIOBJ hObject);
COLORREF SetTextColor(HDC hdc, COLORREF crColor);
// A solid pen (PS_SOLID only) of nWidth pixels (0 and 1: one pixel).
HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF crColor);
// The ellipse inscribed in the rectangle (right and bottom edges out):
// its outline in the selected pen (a one-pixel black one by default), its
// inside in the selected brush (none for NULL_BRUSH).
BOOL Ellipse(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect);
BOOL TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpString, int cbString);
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
int GetMapMode(HDC hdc);
int SetMapMode(HDC hdc, int fnMapMode);
int GetObject(HGDIOBJ hgdiobj, int cbBuffer, LPVOID lpvObject);
BOOL DPtoLP(HDC hdc, POINT* lpPoints, int nCount);
BOOL BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc,
            int nYSrc, DWORD dwRop);

// --- KERNEL ----------------------------------------------------------------------------
int lstrlen(LPCSTR lpString);

// --- DOS ---------------------------------------------------------------------------------
// INT 21h.  Only function 2Ah (AH = 0x2A, get date) is served: CX = year,
// DH = month, DL = day, AL = weekday (0 = Sunday), from the system clock in
// local time, or from ZARIMEK_TODAY=YYYY-MM-DD when it is set.
int intdos(const REGS* in, REGS* out);
