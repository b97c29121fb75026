// demo.cpp -- a small program written against the window layer as against
// Windows: a main window with a menu, a picture and texts in two fonts and
// colours, and a modal dialog with two edit fields and two buttons.  It
// prints what it is told on stdout, for the tests to check.
#include "platform/zwin.h"
#include "text/cp932.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// These three variables link the procedures: instance and picture are set on WM_CREATE and used by
// later messages, and stored carries the text of field 20 from the dialog to the main window's
// painting.
HINSTANCE instance;
HBITMAP picture;
char stored[64] = "";

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe is normally buffered in blocks; the flush lets a reader see each line as
    // soon as it is printed.
    std::fflush(stdout);
}

std::string utf8(const char* sjis) {
    return zarimek::cp932::to_utf8(sjis);
}

// A negative height asks for a character height, a positive one for a cell height. The structure
// starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so the face name stays terminated
// even when it is cut.
LOGFONT font(int height, const char* face, BYTE pitch_and_family) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<std::int16_t>(height);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = pitch_and_family;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

void draw_picture(HDC hdc, int x, int y) {
    HDC memory = CreateCompatibleDC(hdc);
    SelectObject(memory, picture);
    // Both contexts need the same mapping mode, since BitBlt takes its size and both positions in
    // logical units.
    SetMapMode(memory, GetMapMode(hdc));
    BITMAP bm{};
    GetObject(picture, sizeof bm, &bm);
    POINT size{bm.bmWidth, bm.bmHeight};
    // The bitmap's size is in pixels and is converted to the logical units of the target; in a
    // one-to-one mode it stays as it is.
    DPtoLP(hdc, &size, 1);
    POINT origin{0, 0};
    DPtoLP(memory, &origin, 1);
    BitBlt(hdc, x, y, size.x, size.y, memory, origin.x, origin.y, SRCCOPY);
    DeleteDC(memory);
}

void report_fields(HWND dlg) {
    char a[64];
    char b[64];
    const int na = GetDlgItemText(dlg, 20, a, sizeof a);
    const int nb = GetDlgItemText(dlg, 21, b, sizeof b);
    // The size passed includes the NUL, so this third reading keeps at most four bytes and shows
    // how a longer text is cut.
    char small[5];
    const int ns = GetDlgItemText(dlg, 20, small, sizeof small);
    say("field 20 [" + utf8(a) + "] " + std::to_string(na));
    say("field 21 [" + utf8(b) + "] " + std::to_string(nb));
    say("field 20 in 5 [" + utf8(small) + "] " + std::to_string(ns));
}

// TRUE tells the dialog manager that the message was handled, FALSE leaves it the default
// treatment.
BOOL dialog_procedure(HWND dlg, UINT message, WPARAM wp, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemText(dlg, 20, "初期");
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(dlg, &ps);
        SetTextColor(hdc, RGB(0, 128, 0));
        TextOut(hdc, 100, 50, "ダイアログ", lstrlen("ダイアログ"));
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_COMMAND:
        // Printed before the command is handled, so this line comes ahead of the field reports it
        // causes.
        say("command " + std::to_string(wp));
        if (wp == 10) {
            report_fields(dlg);
            // The text is fetched while the dialog still has its fields; the main window later
            // paints it in brackets.
            GetDlgItemText(dlg, 20, stored, sizeof stored);
            EndDialog(dlg, 10);
            EndDialog(dlg, 11); // a second EndDialog is refused
            return TRUE;
        }
        // Reports the fields like button 10 but neither stores the text nor closes the dialog.
        if (wp == 11) {
            report_fields(dlg);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

LRESULT window_procedure(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
    case WM_CREATE:
        // On WM_CREATE lp points to the CREATESTRUCT. The message arrives during CreateWindow, so
        // "create" is printed before the "today" line.
        instance = reinterpret_cast<const CREATESTRUCT*>(lp)->hInstance;
        picture = LoadBitmap(instance, "PICTURE");
        say(picture ? "create" : "create without picture");
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        draw_picture(hdc, 10, 10);
        const LOGFONT mincho = font(-25, "MS 明朝", FIXED_PITCH | FF_ROMAN);
        HFONT big = CreateFontIndirect(&mincho);
        SelectObject(hdc, big);
        SetTextColor(hdc, RGB(255, 0, 0));
        TextOut(hdc, 100, 20, "赤い明朝", lstrlen("赤い明朝"));
        const LOGFONT gothic = font(-16, "IPAGothic", FIXED_PITCH);
        HFONT small = CreateFontIndirect(&gothic);
        // The big font is still selected here, so this deletion should be refused. The result is
        // kept and reported after painting.
        const BOOL deleted_while_selected = DeleteObject(big);
        // Selecting the small font releases the big one, which the next line can then delete.
        SelectObject(hdc, small);
        DeleteObject(big);
        SetTextColor(hdc, RGB(0, 0, 255));
        TextOut(hdc, 100, 60, "Blue Gothic", lstrlen("Blue Gothic"));
        SetTextColor(hdc, RGB(0, 0, 0));
        const std::string shown = std::string("[") + stored + "]";
        TextOut(hdc, 100, 100, shown.c_str(), static_cast<int>(shown.size()));
        EndPaint(hwnd, &ps);
        // Deleted only after EndPaint, when the context it was selected into is gone.
        DeleteObject(small);
        if (deleted_while_selected) {
            say("a selected font was deleted");
        }
        return 0;
    }
    case WM_COMMAND:
        say("menu " + std::to_string(wp));
        if (wp == 100) {
            const int r =
                DialogBox(instance, "DEMODLG", hwnd, MakeProcInstance(dialog_procedure, instance));
            say("dialog returned " + std::to_string(r));
            return 0;
        }
        if (wp == 101) {
            // WM_DESTROY is handled within this call, so "destroy" is printed before it returns.
            DestroyWindow(hwnd);
            return 0;
        }
        if (wp == 102) {
            return 0;
        }
        return DefWindowProc(hwnd, message, wp, lp);
    case WM_DESTROY:
        DeleteObject(picture);
        say("destroy");
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wp, lp);
    }
}

} // namespace

int WINMAIN(HINSTANCE hI, HINSTANCE hPI, LPSTR, int nCS) {
    // A previous instance, where the system reports one, has already registered the class.
    // Otherwise it must be registered before CreateWindow can use its name.
    if (!hPI) {
        WNDCLASS wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = window_procedure;
        wc.hInstance = hI;
        wc.hIcon = LoadIcon(hI, "DEMO_ICON");
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = "DEMOMENU";
        wc.lpszClassName = "DEMOWIN";
        RegisterClass(&wc);
    }
    HWND hwnd = CreateWindow("DEMOWIN", "デモ", 0x00C80000, CW_USEDEFAULT, CW_USEDEFAULT, 530, 360,
                             nullptr, nullptr, hI, nullptr);
    REGS in{};
    REGS out{};
    in.h.ah = 0x2A;
    intdos(&in, &out);
    // Month and day are printed without leading zeros, and Sunday is 0: 5 May 2019 gives "today
    // 2019-5-5 weekday 0".
    say("today " + std::to_string(out.x.cx) + "-" + std::to_string(out.h.dh) + "-" +
        std::to_string(out.h.dl) + " weekday " + std::to_string(out.h.al));
    ShowWindow(hwnd, nCS);
    // Has the first WM_PAINT handled at once, before the message loop starts.
    UpdateWindow(hwnd);
    MSG msg;
    // GetMessage returns 0 for WM_QUIT and still fills msg, so wParam below is the code given to
    // PostQuitMessage, here 0.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    say("exit " + std::to_string(msg.wParam));
    return static_cast<int>(msg.wParam);
}
