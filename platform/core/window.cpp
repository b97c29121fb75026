// window.cpp -- window classes, the main window, showing, invalidating,
// focus and destruction.
#include "platform/core/layer.h"
#include "platform/core/look.h"
#include "platform/core/resources.h"
#include "text/cp932.h"

#include <algorithm>
#include <strings.h>

namespace zarimek::win {
namespace {

// Manages the registered window classes and the one main window, from creation through focus and
// invalidation to destruction. The state is shared through layer(): the classes, the window table,
// the dialogs, focus, capture and the message queue. A class must be registered before
// CreateWindow can find it; names match without case, and a pointer value up to 0xFFFF is taken as
// a number and matches nothing. Window procedures run inside these calls and may destroy windows,
// so handles are looked up again after a message is sent.
const WindowClass* find_class(const char* name) {
    if (!name || reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF) {
        return nullptr;
    }
    for (const WindowClass& c : layer().classes) {
        if (strcasecmp(c.name.c_str(), name) == 0) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

// A control answers with its parent, any other live window with itself, and a handle that names no
// window with null.
HWND top_level_of(HWND hwnd) {
    const Window* w = find_window(hwnd);
    if (w && w->kind == WindowKind::control) {
        return w->parent;
    }
    return w ? hwnd : nullptr;
}

HWND active_window() {
    Layer& l = layer();
    // Walked from the back, so the dialog added last wins; handles that no longer name a window
    // are passed over.
    for (auto it = l.dialogs.rbegin(); it != l.dialogs.rend(); ++it) {
        if (find_window(*it)) {
            return *it;
        }
    }
    return find_window(l.main_window) ? l.main_window : nullptr;
}

gfx::Rect screen_rect_of_client(const Window& w) {
    return {w.rect.x + w.client.x, w.rect.y + w.client.y, w.client.w, w.client.h};
}

Insets non_client_insets(DWORD style, bool has_menu) {
    int edge = 0;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the comparison picks out a dialog frame
    // without a caption. A captioned window that is not resizable falls through to the thin
    // border.
    if ((style & WS_THICKFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) {
        edge = look::dialog_frame;
    } else if (style & WS_BORDER) {
        edge = look::border;
    }
    int top = edge;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        top += look::caption_height + 1;
    }
    if (has_menu) {
        top += look::menu_bar_height + 1;
    }
    // The edge serves left, right and bottom; only the top grows with the caption and menu bar.
    return {edge, top};
}

void lay_out_top_level(Window& w) {
    const Insets in = non_client_insets(w.style, !w.menu.empty());
    // Relative to the window's corner. A 400 x 300 window with edge 1 and top 20 gets a client
    // area at (1, 20) of 398 x 279.
    w.client = {in.edge, in.top, std::max(0, w.rect.w - 2 * in.edge),
                std::max(0, w.rect.h - in.top - in.edge)};
    // Both surfaces are made anew, so earlier drawing is lost. They are at least 1 x 1 even where
    // the client area is empty.
    w.frame = gfx::Surface(std::max(1, w.rect.w), std::max(1, w.rect.h), look::window_frame);
    w.pixels = gfx::Surface(std::max(1, w.client.w), std::max(1, w.client.h), look::window);
}

void invalidate(HWND hwnd, bool erase) {
    if (Window* w = find_window(hwnd)) {
        w->invalid = true;
        // A pending erase is kept: a later call without erase does not cancel it.
        w->erase = w->erase || erase;
    }
}

void invalidate_all() {
    layer().windows.for_each([](std::uintptr_t handle, Window& w) {
        if (!w.destroyed) {
            invalidate(make_handle<HWND>(handle), true);
        }
    });
}

void set_focus(HWND hwnd, bool select_all) {
    Layer& l = layer();
    // Setting the same focus again changes nothing, not even the selection of an edit field.
    if (l.focus == hwnd) {
        return;
    }
    if (Window* old = find_window(l.focus); old && old->kind == WindowKind::control) {
        // A button held down when the focus leaves must not stay pressed.
        old->space_down = false;
        old->pressed = false;
        old->invalid = true;
    }
    l.focus = hwnd;
    if (Window* w = find_window(hwnd); w && w->kind == WindowKind::control) {
        if (select_all && w->control == ControlKind::edit) {
            w->edit.select_all(); // as the dialog manager does on tabbing into a field
        }
        w->invalid = true;
    }
}

void destroy_window(HWND hwnd) {
    Layer& l = layer();
    Window* w = find_window(hwnd);
    // A DestroyWindow from the window's own WM_DESTROY handler ends here instead of recursing.
    if (!w || w->destroying) {
        return;
    }
    w->destroying = true;
    send_message(hwnd, WM_DESTROY, 0, 0);
    // The handler may have changed the window table, so the old pointer is not used again.
    w = find_window(hwnd);
    if (!w) {
        return;
    }
    // Goes over a copy, since destroying a child runs code that may change the list.
    for (HWND child : std::vector<HWND>(w->children)) {
        destroy_window(child);
    }
    w = find_window(hwnd);
    if (!w) {
        return;
    }
    w->destroyed = true;
    if (w->kind == WindowKind::dialog) {
        w->ended = true; // a dialog loop still running over it comes to an end
    }
    if (l.main_window == hwnd) {
        menu_close();
        l.main_window = nullptr;
    }
    // The second test also drops a focus whose handle no longer names a window.
    if (l.focus == hwnd || top_level_of(l.focus) == nullptr) {
        l.focus = nullptr;
    }
    if (l.capture == hwnd) {
        l.capture = nullptr;
    }
    // Whatever is still queued for it goes with it.
    std::erase_if(l.queue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    // The slot stays taken (and the handle dead) while a dialog loop may still
    // look at it; DialogBox frees its dialog, the rest is freed here.
    if (w->kind != WindowKind::dialog) {
        l.windows.remove(raw(hwnd));
    }
}

} // namespace zarimek::win

using namespace zarimek;
using namespace zarimek::win;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || find_class(wc->lpszClassName)) {
        return 0;
    }
    WindowClass c;
    c.name = wc->lpszClassName;
    c.style = wc->style;
    c.proc = wc->lpfnWndProc;
    c.instance = wc->hInstance;
    c.icon = wc->hIcon;
    c.cursor = wc->hCursor;
    c.background = wc->hbrBackground;
    // A menu given by number is left out, as its pointer value is not a string to copy.
    if (wc->lpszMenuName && !is_int_resource(wc->lpszMenuName)) {
        c.menu_name = wc->lpszMenuName;
    }
    layer().classes.push_back(std::move(c));
    // The atom is 0xC000 plus the class's index: 0xC000 for the first, 0xC001 for the second.
    return static_cast<ATOM>(0xC000 + layer().classes.size() - 1);
}

HWND CreateWindow(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y, int nWidth,
                  int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
    Layer& l = layer();
    const WindowClass* cls = find_class(lpClassName);
    if (!cls) {
        say_once("class", "CreateWindow: the window class " +
                              resource_name(lpClassName ? lpClassName : "") + " is not registered");
        return nullptr;
    }
    // Refused only while the first one lives; after its destruction another can be made.
    if (find_window(l.main_window)) {
        say_once("second", "CreateWindow: this layer has one main window; a second is refused");
        return nullptr;
    }
    auto w = std::make_unique<Window>();
    w->kind = WindowKind::main;
    w->name = cls->name;
    w->text = lpWindowName ? lpWindowName : "";
    w->style = dwStyle;
    w->proc = cls->proc;
    w->background = cls->background;
    // Defaults become position 0 and size 400 x 300; other sizes are held to 1..4096. The
    // CREATESTRUCT below still carries the caller's own values.
    w->rect = {x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y,
               nWidth == CW_USEDEFAULT ? 400 : std::clamp(nWidth, 1, 4096),
               nHeight == CW_USEDEFAULT ? 300 : std::clamp(nHeight, 1, 4096)};
    if (!cls->menu_name.empty()) {
        if (const auto* menu = find_menu(cls->menu_name.c_str())) {
            w->menu = parse_menu(*menu);
        } else {
            say_once("menu:" + cls->menu_name, "CreateWindow: no menu resource " + cls->menu_name);
        }
    }
    // Must follow the menu, whose presence decides the height of the top inset.
    lay_out_top_level(*w);
    w->visible = (dwStyle & WS_VISIBLE) != 0;
    w->invalid = w->erase = true;
    // Copies, because `w` is moved away next and the CREATESTRUCT pointers must hold while the
    // procedure runs.
    const std::string class_name = cls->name;
    const std::string title = w->text;
    const HWND hwnd = make_handle<HWND>(l.windows.add(std::move(w)));
    // Set before WM_CREATE, so the procedure can already use its window.
    l.main_window = hwnd;
    l.focus = hwnd;
    l.backend->set_title(zarimek::cp932::to_utf8(title));

    CREATESTRUCT cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.cy = nHeight;
    cs.cx = nWidth;
    cs.y = y;
    cs.x = x;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = title.c_str();
    cs.lpszClass = class_name.c_str();
    // An answer of -1 refuses the window, which still receives WM_DESTROY through destroy_window.
    if (send_message(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroy_window(hwnd);
        return nullptr;
    }
    // The procedure may have destroyed the window during WM_CREATE without answering -1.
    return find_window(hwnd) ? hwnd : nullptr;
}

BOOL ShowWindow(HWND hWnd, int /*nCmdShow*/) {
    Window* w = find_window(hWnd);
    if (!w) {
        return FALSE;
    }
    // Taken before the change: the result tells whether the window was visible earlier.
    const BOOL was = w->visible ? TRUE : FALSE;
    w->visible = true;
    invalidate(hWnd, true);
    return was;
}

void UpdateWindow(HWND hWnd) {
    if (const Window* w = find_window(hWnd); w && w->invalid && w->visible) {
        // Sent straight to the window, not queued, so painting happens before this returns.
        send_message(hWnd, WM_PAINT, 0, 0);
    }
}

BOOL DestroyWindow(HWND hWnd) {
    if (!find_window(hWnd)) {
        return FALSE;
    }
    // Does nothing if destruction is already under way, yet the caller still gets TRUE.
    destroy_window(hWnd);
    return TRUE;
}

void InvalidateRect(HWND hWnd, const RECT* /*lpRect*/, BOOL bErase) {
    // The whole client area: the program paints all of it every time.
    invalidate(hWnd, bErase != FALSE);
}
