// bench_window.h -- the main window of the layer's benchmark programs: a
// white window of 530 x 360 that ends the message loop when it is destroyed.
#pragma once

#include "platform/zwin.h"

namespace bench {

inline LRESULT quit_on_destroy(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wp, lp);
}

// Registers `class_name` (with the menu `menu`, or none for null), creates
// the window, shows and paints it.
inline HWND open_window(HINSTANCE hI, int nCS, const char* class_name, const char* menu) {
    WNDCLASS wc{};
    wc.lpfnWndProc = quit_on_destroy;
    wc.hInstance = hI;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = menu;
    wc.lpszClassName = class_name;
    RegisterClass(&wc);
    HWND hwnd = CreateWindow(class_name, "bench", 0x00C80000, CW_USEDEFAULT, CW_USEDEFAULT, 530,
                             360, nullptr, nullptr, hI, nullptr);
    ShowWindow(hwnd, nCS);
    UpdateWindow(hwnd);
    return hwnd;
}

} // namespace bench
