// messages.cpp -- the message queue, sending and dispatching, the default
// window procedure, and input from the backend turned into messages.
#include "text/messages.h"
#include "platform/core/layer.h"
#include "platform/core/look.h"
#include "text/cp932.h"
#include "text/utf8.h"

#include <algorithm>

namespace zarimek::win {
namespace {

namespace vk = backend::vk;

LPARAM point_param(int x, int y) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}

// Where keys go: the focus, or the active window when nothing has it.
HWND key_target() {
    Layer& l = layer();
    if (find_window(l.focus)) {
        return l.focus;
    }
    return active_window();
}

// Controls are the layer's own: they are drawn without a message, once the
// dialog under them has been painted.
bool paint_invalid_controls() {
    bool painted = false;
    for (HWND d : std::vector<HWND>(layer().dialogs)) {
        Window* w = find_window(d);
        if (!w || w->invalid || w->ended) {
            continue;
        }
        for (HWND c : std::vector<HWND>(w->children)) {
            if (const Window* cw = find_window(c); cw && cw->invalid) {
                paint_control(c);
                painted = true;
            }
        }
    }
    return painted;
}

HWND next_window_to_paint() {
    Layer& l = layer();
    if (const Window* w = find_window(l.main_window); w && w->visible && w->invalid) {
        return l.main_window;
    }
    for (HWND d : l.dialogs) {
        if (const Window* w = find_window(d); w && w->visible && w->invalid && !w->ended) {
            return d;
        }
    }
    return nullptr;
}

void type_text(const std::string& utf8) {
    const HWND target = key_target();
    for (std::size_t i = 0; i < utf8.size();) {
        const text::utf8_unit unit = text::next_utf8(utf8, i);
        const std::string one = utf8.substr(i, unit.bytes);
        i += unit.bytes;
        if (!unit.valid) {
            // U+FFFD stands for it, and CP932 has no such character.
            say_once("refused:" + one,
                     text::fill(text::tr("typed text holds invalid UTF-8 \"{1}\"; that character "
                                         "(U+FFFD) is refused"),
                                {text::printable(one)}));
            continue;
        }
        const auto sjis = cp932::from_utf8(one);
        if (!sjis || sjis->empty() || sjis->size() > 2) {
            say_once(
                "refused:" + one,
                text::fill(text::tr("typed character \"{1}\" has no Shift-JIS form and is refused"),
                           {text::printable(one)}));
            continue;
        }
        WPARAM code = static_cast<unsigned char>((*sjis)[0]);
        if (sjis->size() == 2) {
            code = static_cast<WPARAM>((code << 8) | static_cast<unsigned char>((*sjis)[1]));
        }
        post_message(target, WM_CHAR, code, 0);
    }
}

// A move: the pop-up's highlight follows it, and a pressed button with the
// capture shows pressed only while the mouse is over it.
void mouse_move(const backend::Input& in) {
    menu_mouse_move(in.x, in.y);
    Window* c = find_window(layer().capture);
    if (!c) {
        return;
    }
    if (const Window* parent = find_window(c->parent)) {
        const gfx::Rect client = screen_rect_of_client(*parent);
        const bool over = gfx::contains(c->rect, in.x - client.x, in.y - client.y);
        if (c->pressed != over) {
            c->pressed = over;
            c->invalid = true;
        }
    }
}

// The button comes up over the control that has the capture, wherever the
// mouse is now (the control decides whether that is a click).
void mouse_up_captured(const backend::Input& in) {
    Layer& l = layer();
    const HWND c = l.capture;
    l.capture = nullptr;
    const Window* cw = find_window(c);
    if (const Window* parent = cw ? find_window(cw->parent) : nullptr) {
        const gfx::Rect client = screen_rect_of_client(*parent);
        control_mouse(c, in.x - client.x - cw->rect.x, in.y - client.y - cw->rect.y, false);
    }
}

// A button over the topmost dialog under the mouse: to the control under it,
// if any.  False when no dialog is under the mouse.  A dialog disabled by a
// dialog of its own takes the click and does nothing with it.
bool mouse_on_dialog(const backend::Input& in, bool down) {
    Layer& l = layer();
    for (auto it = l.dialogs.rbegin(); it != l.dialogs.rend(); ++it) {
        Window* d = find_window(*it);
        if (!d || d->ended || !gfx::contains(d->rect, in.x, in.y)) {
            continue;
        }
        if (!d->enabled) {
            return true; // under a dialog of its own
        }
        const gfx::Rect client = screen_rect_of_client(*d);
        for (HWND c : d->children) {
            const Window* cw = find_window(c);
            if (cw && cw->visible && gfx::contains(cw->rect, in.x - client.x, in.y - client.y)) {
                control_mouse(c, in.x - client.x - cw->rect.x, in.y - client.y - cw->rect.y, down);
                return true;
            }
        }
        return true;
    }
    return false;
}

// A button in the main window's client area, while it is enabled: posted to
// it as WM_LBUTTONDOWN or WM_LBUTTONUP in client coordinates.
void mouse_on_main_window(const backend::Input& in, bool down) {
    Layer& l = layer();
    if (Window* w = find_window(l.main_window); w && w->visible && w->enabled) {
        const gfx::Rect client = screen_rect_of_client(*w);
        if (gfx::contains(client, in.x, in.y)) {
            post_message(l.main_window, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0,
                         point_param(in.x - client.x, in.y - client.y));
        }
    }
}

// Mouse input by target: a move; then the menu, which takes every button
// while it is active; the control holding the capture; the dialogs, topmost
// first; the main window.
void mouse(const backend::Input& in) {
    if (in.type == backend::Input::Type::mouse_move) {
        mouse_move(in);
        return;
    }
    const bool down = in.type == backend::Input::Type::mouse_down;
    if (menu_mouse(in.x, in.y, down)) {
        return;
    }
    if (!down && find_window(layer().capture)) {
        mouse_up_captured(in);
        return;
    }
    if (mouse_on_dialog(in, down)) {
        return;
    }
    mouse_on_main_window(in, down);
}

} // namespace

LRESULT send_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find_window(hwnd);
    if (!w) {
        say_once("dead-window", "a message to a window that no longer exists was dropped");
        return 0;
    }
    switch (w->kind) {
    case WindowKind::main:
        return w->proc ? w->proc(hwnd, message, wParam, lParam)
                       : DefWindowProc(hwnd, message, wParam, lParam);
    case WindowKind::dialog:
        return dialog_window_proc(hwnd, message, wParam, lParam);
    case WindowKind::control:
        return control_proc(hwnd, message, wParam, lParam);
    }
    return 0;
}

void post_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hwnd) {
        return;
    }
    layer().queue.push_back(MSG{hwnd, message, wParam, lParam, 0, {0, 0}});
}

bool next_message(MSG& msg) {
    Layer& l = layer();
    for (;;) {
        if (!l.queue.empty()) {
            msg = l.queue.front();
            l.queue.pop_front();
            return msg.message != WM_QUIT;
        }
        if (l.quit_posted) {
            l.quit_posted = false;
            msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(l.quit_code), 0, 0, {0, 0}};
            return false;
        }
        if (const HWND w = next_window_to_paint()) {
            msg = MSG{w, WM_PAINT, 0, 0, 0, {0, 0}};
            return true;
        }
        if (paint_invalid_controls()) {
            continue;
        }
        const auto input = l.backend->next_input(compose_screen());
        if (!input) {
            end_of_input();
        } else {
            deliver_input(*input);
        }
    }
}

void deliver_input(const backend::Input& in) {
    Layer& l = layer();
    l.mods = in.mods;
    using Type = backend::Input::Type;
    switch (in.type) {
    case Type::key_down:
    case Type::key_up: {
        const bool down = in.type == Type::key_down;
        if (l.menu.active()) {
            if (down) {
                menu_key(in.key);
            }
            return;
        }
        const bool system = (in.mods & backend::kAlt) || in.key == vk::f10;
        const UINT message =
            system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
        post_message(key_target(), message, static_cast<WPARAM>(in.key),
                     (in.mods & backend::kAlt) ? (LPARAM{1} << 29) : 0);
        return;
    }
    case Type::text:
        if (!l.menu.active()) {
            type_text(in.text);
        }
        return;
    case Type::mouse_down:
    case Type::mouse_up:
    case Type::mouse_move:
        mouse(in);
        return;
    case Type::repaint:
        invalidate_all();
        return;
    }
}

// No more input will come: dismiss the open dialogs, then close the main
// window as through its system menu.  A program that will not end after
// several such requests is stopped.
void end_of_input() {
    Layer& l = layer();
    if (++l.close_requests > 8) {
        throw RunAborted{1, "the program did not end when its window was closed"};
    }
    menu_close();
    l.capture = nullptr;
    for (auto it = l.dialogs.rbegin(); it != l.dialogs.rend(); ++it) {
        if (const Window* d = find_window(*it); d && !d->ended) {
            end_dialog(*it, IDCANCEL);
        }
    }
    if (find_window(l.main_window)) {
        post_message(l.main_window, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (l.dialogs.empty()) {
        PostQuitMessage(0);
    }
}

} // namespace zarimek::win

using namespace zarimek;
using namespace zarimek::win;

BOOL GetMessage(MSG* lpMsg, HWND /*hWnd*/, UINT /*wMsgFilterMin*/, UINT /*wMsgFilterMax*/) {
    if (!lpMsg) {
        return FALSE;
    }
    return next_message(*lpMsg) ? TRUE : FALSE;
}

// Characters arrive as text input (WM_CHAR straight from the backend, an
// input method's full-width characters included), so there is nothing to
// translate here.
BOOL TranslateMessage(const MSG* /*lpMsg*/) {
    return FALSE;
}

LRESULT DispatchMessage(const MSG* lpMsg) {
    if (!lpMsg || !lpMsg->hwnd) {
        return 0;
    }
    const LRESULT result = send_message(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
    if (lpMsg->message == WM_PAINT) {
        if (Window* w = find_window(lpMsg->hwnd); w && w->invalid) {
            // A procedure that does not validate would be sent WM_PAINT forever.
            say_once("unvalidated:" + w->name,
                     "window " + w->name + " did not paint on WM_PAINT; validated for it");
            w->invalid = false;
        }
    }
    return result;
}

void PostQuitMessage(int nExitCode) {
    layer().quit_posted = true;
    layer().quit_code = nExitCode;
}

LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = find_window(hWnd);
    if (!w) {
        return 0;
    }
    const bool alt = (lParam & (LPARAM{1} << 29)) != 0;
    switch (Msg) {
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            send_message(hWnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_SYSKEYDOWN:
        if (w->kind != WindowKind::main || !w->enabled) {
            return 0;
        }
        if (wParam == vk::f10 && !alt) {
            menu_enter_bar();
        } else if (wParam == vk::f4 && alt) {
            post_message(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (wParam == vk::space && alt) {
            menu_open_system();
        } else if (alt && ((wParam >= 'A' && wParam <= 'Z') || (wParam >= '0' && wParam <= '9'))) {
            menu_mnemonic(static_cast<char>(wParam));
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        EndPaint(hWnd, &ps);
        return 0;
    }
    default:
        return 0;
    }
}

namespace zarimek::win {

void menu_command(const MenuChoice& choice) {
    post_message(layer().main_window, choice.system ? WM_SYSCOMMAND : WM_COMMAND,
                 static_cast<WPARAM>(choice.id), 0);
}

} // namespace zarimek::win
