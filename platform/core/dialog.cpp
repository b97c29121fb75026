// dialog.cpp -- modal dialogs from templates: creation, the nested message
// loop, the dialog manager's keyboard, EndDialog and the item texts.
#include "platform/backend.h"
#include "platform/core/layer.h"
#include "platform/core/look.h"
#include "platform/core/resources.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace zarimek::win {
namespace {

namespace vk = backend::vk;

ControlKind kind_of(const res::DialogItem& item) {
    const char* cls = item.window_class ? item.window_class : "";
    if (strcasecmp(cls, "STATIC") == 0) {
        return control_type(item.style) == SS_ICON ? ControlKind::icon : ControlKind::static_text;
    }
    if (strcasecmp(cls, "BUTTON") == 0) {
        return ControlKind::button;
    }
    if (strcasecmp(cls, "EDIT") == 0) {
        return ControlKind::edit;
    }
    say_once(std::string("class:") + cls,
             std::string("dialog control class ") + cls + " is not known; drawn as a static text");
    return ControlKind::static_text;
}

void add_control(HWND dialog, const res::DialogItem& item) {
    auto c = std::make_unique<Window>();
    c->kind = WindowKind::control;
    c->name = item.window_class ? item.window_class : "";
    c->control = kind_of(item);
    c->style = item.style;
    c->id = item.id;
    c->parent = dialog;
    c->visible = (item.style & WS_VISIBLE) != 0;
    c->enabled = (item.style & WS_DISABLED) == 0;
    c->rect = {look::du_x(item.x), look::du_y(item.y), look::du_x(item.cx), look::du_y(item.cy)};
    const char* text = item.text ? item.text : "";
    if (c->control == ControlKind::edit) {
        c->edit.set(text);
        c->edit.home();
    } else {
        c->text = text;
    }
    if (c->control == ControlKind::icon) {
        c->icon = LoadIcon(instance_handle(), text);
        if (const GdiObject* icon = find_object(c->icon); icon && icon->width > 0) {
            c->rect.w = icon->width; // an icon control takes the icon's size
            c->rect.h = icon->height;
        }
    }
    c->pixels = gfx::Surface(std::max(1, c->rect.w), std::max(1, c->rect.h), look::window);
    c->invalid = true;
    const HWND hwnd = make_handle<HWND>(layer().windows.add(std::move(c)));
    find_window(dialog)->children.push_back(hwnd);
}

bool takes_tab(const Window& c) {
    return (c.style & WS_TABSTOP) && c.visible && c.enabled;
}

HWND first_tab_stop(const Window& dialog) {
    for (HWND c : dialog.children) {
        if (const Window* w = find_window(c); w && takes_tab(*w)) {
            return c;
        }
    }
    return nullptr;
}

void tab(const Window& dialog, bool backwards) {
    const auto& kids = dialog.children;
    const int n = static_cast<int>(kids.size());
    if (n == 0) {
        return;
    }
    int at = static_cast<int>(std::find(kids.begin(), kids.end(), layer().focus) - kids.begin());
    if (at >= n) {
        at = backwards ? 0 : n - 1;
    }
    for (int step = 1; step <= n; ++step) {
        const int i = ((at + (backwards ? -step : step)) % n + n) % n;
        if (const Window* w = find_window(kids[static_cast<std::size_t>(i)]); w && takes_tab(*w)) {
            set_focus(kids[static_cast<std::size_t>(i)], true);
            return;
        }
    }
}

// Enter: the focused push button, else the default push button, else IDOK.
int enter_id(const Window& dialog) {
    if (const Window* f = find_window(layer().focus);
        f && f->parent && top_level_of(layer().focus) == top_level_of(f->parent) &&
        f->control == ControlKind::button) {
        return f->id;
    }
    for (HWND c : dialog.children) {
        if (const Window* w = find_window(c);
            w && w->control == ControlKind::button && control_type(w->style) == BS_DEFPUSHBUTTON) {
            return w->id;
        }
    }
    return IDOK;
}

Window* control_of(HWND dialog, int id) {
    const Window* d = find_window(dialog);
    if (!d || d->kind != WindowKind::dialog) {
        return nullptr;
    }
    for (HWND c : d->children) {
        if (Window* w = find_window(c); w && w->id == id) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

bool dialog_message(HWND dialog, const MSG& msg) {
    if (top_level_of(msg.hwnd) != dialog) {
        return false;
    }
    const Window* d = find_window(dialog);
    if (!d) {
        return false;
    }
    if (msg.message == WM_KEYDOWN) {
        switch (msg.wParam) {
        case vk::tab:
            tab(*d, (layer().mods & backend::kShift) != 0);
            return true;
        case vk::enter:
            send_message(dialog, WM_COMMAND, static_cast<WPARAM>(enter_id(*d)), 0);
            return true;
        case vk::escape:
            send_message(dialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        default:
            return false;
        }
    }
    if (msg.message == WM_CHAR &&
        (msg.wParam == '\t' || msg.wParam == '\r' || msg.wParam == 0x1B)) {
        return true;
    }
    return false;
}

LRESULT dialog_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* w = find_window(hwnd);
    if (!w) {
        return 0;
    }
    const DLGPROC proc = w->dlgproc;
    const BOOL handled = proc ? proc(hwnd, message, wParam, lParam) : FALSE;
    if (message == WM_PAINT) {
        Window* after = find_window(hwnd);
        if (!after) {
            return handled;
        }
        if (after->invalid) {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
        }
        paint_controls(*after); // the controls lie over what the procedure drew
    }
    // A procedure that declines a message gets no default action that could
    // end the dialog: only EndDialog does.
    return handled;
}

void end_dialog(HWND dialog, int result) {
    Window* w = find_window(dialog);
    if (!w || w->kind != WindowKind::dialog) {
        say_once("enddialog-none", "EndDialog for a window that is not an open dialog; ignored");
        return;
    }
    if (w->ended) {
        say_once("enddialog-twice:" + w->name,
                 "EndDialog for the dialog " + w->name + " that has already ended; ignored");
        return;
    }
    w->ended = true;
    w->result = result;
    layer().trace.end_dialog(w->name, result);
    // The dialog may have been ended from inside the input handling (a click
    // on its button): a message in the queue wakes its loop at once, before
    // any further input is read.
    post_message(dialog, WM_NULL, 0, 0);
}

} // namespace zarimek::win

using namespace zarimek;
using namespace zarimek::win;

namespace {

// What a running dialog changed and its teardown gives back: the owner's
// enabled state and the focus before the dialog took it.
struct ModalState {
    HWND dialog = nullptr;
    HWND owner = nullptr;
    bool owner_was_enabled = false;
    HWND previous_focus = nullptr;
};

// Creation: the dialog window from its template, placed at the template's
// position in the owner's client area, and its controls; then the owner is
// disabled, the dialog takes the focus and gets WM_INITDIALOG, and the first
// tab stop takes the focus if the procedure asks so (TRUE).
ModalState create_dialog(const res::Dialog& t, HWND hWndParent, FARPROC lpDialogFunc) {
    Layer& l = layer();
    menu_close();
    auto d = std::make_unique<Window>();
    d->kind = WindowKind::dialog;
    d->name = t.name;
    d->text = t.caption ? t.caption : "";
    d->style = t.style;
    d->dlgproc = lpDialogFunc;
    d->parent = find_window(hWndParent) ? hWndParent : nullptr;
    gfx::Rect origin{0, 0, 0, 0};
    if (const Window* owner = find_window(d->parent)) {
        origin = screen_rect_of_client(*owner);
    }
    const Insets in = non_client_insets(d->style, false);
    d->rect = {origin.x + look::du_x(t.x), origin.y + look::du_y(t.y),
               look::du_x(t.cx) + 2 * in.edge, look::du_y(t.cy) + in.top + in.edge};
    lay_out_top_level(*d);
    d->pixels =
        gfx::Surface(std::max(1, d->client.w), std::max(1, d->client.h), look::dialog_background);
    d->visible = true;
    d->invalid = d->erase = true;
    const HWND hdlg = make_handle<HWND>(l.windows.add(std::move(d)));
    for (std::size_t i = 0; i < t.count; ++i) {
        add_control(hdlg, t.items[i]);
    }
    l.dialogs.push_back(hdlg);
    l.trace.dialog(t.name);

    ModalState state;
    state.dialog = hdlg;
    state.owner = find_window(hWndParent) ? hWndParent : nullptr;
    if (Window* o = find_window(state.owner)) {
        state.owner_was_enabled = o->enabled;
        o->enabled = false;
    }
    state.previous_focus = l.focus;
    l.focus = hdlg;

    const BOOL focus_first = lpDialogFunc ? lpDialogFunc(hdlg, WM_INITDIALOG, 0, 0) : TRUE;
    if (const Window* w = find_window(hdlg); w && focus_first) {
        if (const HWND first = first_tab_stop(*w)) {
            set_focus(first, true);
        }
    }
    return state;
}

// The modal loop: messages go through the dialog manager's keys, then to
// their windows, until the dialog has ended or is gone.  A quit message ends
// the dialog with -1 and is posted again for the loop outside.
void run_modal_loop(HWND hdlg) {
    for (;;) {
        const Window* w = layer().windows.find(raw(hdlg));
        if (!w || w->ended) {
            return;
        }
        MSG msg;
        if (!next_message(msg)) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // for the loop outside
            end_dialog(hdlg, -1);
            return;
        }
        if (!dialog_message(hdlg, msg)) {
            DispatchMessage(&msg);
        }
    }
}

// Teardown: the dialog and its controls go, the owner is enabled as it was
// and repainted where the dialog covered it, the focus returns.  Gives the
// value EndDialog was called with (-1 for a dialog that vanished).
int destroy_dialog(const ModalState& state) {
    Layer& l = layer();
    const HWND hdlg = state.dialog;
    const Window* w = l.windows.find(raw(hdlg));
    const int result = w ? w->result : -1;
    if (find_window(hdlg)) {
        destroy_window(hdlg);
    }
    l.windows.remove(raw(hdlg));
    l.dialogs.erase(std::remove(l.dialogs.begin(), l.dialogs.end(), hdlg), l.dialogs.end());
    if (Window* o = find_window(state.owner)) {
        o->enabled = state.owner_was_enabled;
        invalidate(state.owner, true); // the part the dialog covered is painted again
    }
    l.focus = find_window(state.previous_focus) ? state.previous_focus : active_window();
    if (l.capture && !find_window(l.capture)) {
        l.capture = nullptr;
    }
    return result;
}

} // namespace

int DialogBox(HINSTANCE /*hInstance*/, LPCSTR lpTemplateName, HWND hWndParent,
              FARPROC lpDialogFunc) {
    const res::Dialog* t = find_dialog(lpTemplateName);
    if (!t) {
        say_once("no-dialog:" + resource_name(lpTemplateName),
                 "DialogBox: no dialog template " + resource_name(lpTemplateName));
        return -1;
    }
    const ModalState state = create_dialog(*t, hWndParent, lpDialogFunc);
    run_modal_loop(state.dialog);
    return destroy_dialog(state);
}

void EndDialog(HWND hDlg, int nResult) {
    end_dialog(hDlg, nResult);
}

void SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
    Window* c = control_of(hDlg, nIDDlgItem);
    if (!c) {
        return;
    }
    const char* text = lpString ? lpString : "";
    if (c->control == ControlKind::edit) {
        c->edit.set(text);
        c->edit.home();
    } else {
        c->text = text;
    }
    c->invalid = true;
}

// At most nMaxCount - 1 bytes and a NUL; a double-byte character that does
// not fit whole is left out rather than cut in half.
int GetDlgItemText(HWND hDlg, int nIDDlgItem, LPSTR lpString, int nMaxCount) {
    if (!lpString || nMaxCount <= 0) {
        return 0;
    }
    lpString[0] = '\0';
    const Window* c = control_of(hDlg, nIDDlgItem);
    if (!c) {
        return 0;
    }
    const std::string& text = c->control == ControlKind::edit ? c->edit.text : c->text;
    const std::size_t n = boundary_at_or_before(text, static_cast<std::size_t>(nMaxCount - 1));
    std::memcpy(lpString, text.data(), n);
    lpString[n] = '\0';
    return static_cast<int>(n);
}
