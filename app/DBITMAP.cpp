// DBITMAP.cpp -- DrawBitmap: copies a whole bitmap 1:1 onto a device context
// through a memory device context that holds it.
//
// Works in static storage of its own, as the program does (nothing reads it
// back after the call); not re-entrant (one GUI thread).
#include "app/ZARIMEK.h"

namespace {
BITMAP bm;
HDC hdcMem;
POINT ptSize;
POINT ptOrg;
} // namespace

void DrawBitmap(HDC hdc, HBITMAP hBm, int Top_x, int Top_y) {
    hdcMem = CreateCompatibleDC(hdc);
    SelectObject(hdcMem, hBm);
    SetMapMode(hdcMem, GetMapMode(hdc));

    GetObject(hBm, sizeof(BITMAP), &bm);
    ptSize.x = bm.bmWidth;
    ptSize.y = bm.bmHeight;
    DPtoLP(hdc, &ptSize, 1);

    ptOrg.x = 0;
    ptOrg.y = 0;
    DPtoLP(hdcMem, &ptOrg, 1);

    BitBlt(hdc, Top_x, Top_y, ptSize.x, ptSize.y, hdcMem, ptOrg.x, ptOrg.y, SRCCOPY);

    DeleteDC(hdcMem);
}
