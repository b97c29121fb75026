// layer.h -- the window layer's own state: windows, device contexts, GDI
// objects, the message queue, focus and menu tracking.  Private to
// platform/core; the program sees only zwin.h.
#pragma once

#include "platform/backend.h"
#include "platform/core/edit_text.h"
#include "platform/core/handle_table.h"
#include "platform/core/menu.h"
#include "platform/core/trace.h"
#include "platform/gfx/gfx.h"
#include "platform/resource.h"
#include "platform/zwin.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zarimek::win {

enum class WindowKind { main, dialog, control };
enum class ControlKind { none, static_text, icon, button, edit };

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menu_name;
};

struct Window {
    WindowKind kind = WindowKind::main;
    std::string name; // the class name of the main window, a dialog's template name
    std::string text; // caption or control text, CP932
    DWORD style = 0;
    WNDPROC proc = nullptr;    // the main window's procedure
    DLGPROC dlgproc = nullptr; // a dialog's procedure
    HBRUSH background = nullptr;
    HWND parent = nullptr; // control: its dialog; dialog: its owner
    std::vector<HWND> children;

    gfx::Rect rect;      // top level: on the screen; control: in the parent's client area
    gfx::Rect client;    // the client area within rect (x, y relative to rect)
    gfx::Surface pixels; // the client area's pixels
    gfx::Surface frame;  // top level: the whole window, non-client parts drawn in

    bool visible = false;
    bool enabled = true;
    bool invalid = false;    // needs WM_PAINT (controls: needs drawing)
    bool erase = false;      // BeginPaint fills the background first
    bool destroying = false; // WM_DESTROY is being sent
    bool destroyed = false;

    // menu bar (main window)
    std::vector<MenuEntry> menu;

    // dialog
    bool ended = false;
    int result = 0;

    // control
    ControlKind control = ControlKind::none;
    int id = -1;
    EditText edit;
    bool pressed = false;    // button drawn pushed in
    bool space_down = false; // Space held on a focused button
    HICON icon = nullptr;
};

struct GdiObject {
    enum class Kind { font, bitmap, brush, pen, icon, cursor };
    Kind kind = Kind::brush;
    bool stock = false;
    // font
    LOGFONT logfont{};
    std::shared_ptr<const gfx::Font> font;
    // bitmap
    gfx::Surface bitmap;
    int bits_per_pixel = 0;
    HDC selected_in = nullptr; // a bitmap is in one memory DC at most
    // icon
    std::vector<std::uint32_t> argb;
    int width = 0, height = 0;
    // brush and pen
    gfx::Color color = 0xFFFFFF;
    bool hollow = false; // NULL_BRUSH
    int pen_width = 1;
};

struct DeviceContext {
    HWND window = nullptr; // null for a memory DC
    bool from_paint = false;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr; // memory DC
    HGDIOBJ brush = nullptr;
    HGDIOBJ pen = nullptr; // BLACK_PEN to begin with
    COLORREF text_color = 0;
    COLORREF background = 0xFFFFFF; // opaque white behind text
    int map_mode = MM_TEXT;
};

struct Layer {
    backend::Backend* backend = nullptr;
    Trace trace;

    HandleTable<Window, 1> windows;
    HandleTable<GdiObject, 2> objects;
    HandleTable<DeviceContext, 3> dcs;
    std::vector<WindowClass> classes;

    std::deque<MSG> queue;
    bool quit_posted = false;
    int quit_code = 0;

    HWND main_window = nullptr;
    std::vector<HWND> dialogs; // open dialogs, the topmost last
    HWND focus = nullptr;
    HWND capture = nullptr; // the button the left mouse button went down on
    unsigned mods = 0;      // modifiers of the input being handled
    MenuTracker menu;
    int close_requests = 0; // how often the end of input asked the program to close

    // stock objects
    HGDIOBJ white_brush = nullptr;
    HGDIOBJ null_brush = nullptr;
    HGDIOBJ black_pen = nullptr;
    HGDIOBJ system_font = nullptr;
    HGDIOBJ default_bitmap = nullptr;
    HGDIOBJ application_icon = nullptr;
    HGDIOBJ arrow_cursor = nullptr;

    std::set<std::string> said; // warnings given once
};

Layer& layer();
// Sets the layer up for a run over `backend`, and takes it down.
void start_layer(backend::Backend& backend, const std::string& trace_path);
void stop_layer();

// The single instance handle of this program.
HINSTANCE instance_handle();

// Thrown to end a run early, unwinding the program's loops: exit code and why.
struct RunAborted {
    int code = 1;
    std::string message;
};

// --- handles --------------------------------------------------------------------
Window* find_window(HWND hwnd);
GdiObject* find_object(HGDIOBJ handle);
DeviceContext* find_dc(HDC hdc);
inline std::uintptr_t raw(const void* handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}
template <typename H>
H make_handle(std::uintptr_t value) {
    return reinterpret_cast<H>(value);
}

// One line on stderr the first time `key` comes up.
void say_once(const std::string& key, const std::string& message);

// --- messages -------------------------------------------------------------------
LRESULT send_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void post_message(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The next message for any loop (GetMessage and the dialog loop); false on WM_QUIT.
bool next_message(MSG& msg);
void deliver_input(const backend::Input& input);
void end_of_input();

// --- windows --------------------------------------------------------------------
void invalidate(HWND hwnd, bool erase);
void invalidate_all();
void set_focus(HWND hwnd, bool select_all);
HWND active_window(); // the topmost enabled top-level window
HWND top_level_of(HWND hwnd);
void destroy_window(HWND hwnd);
gfx::Rect screen_rect_of_client(const Window& w);

// --- painting ---------------------------------------------------------------------
void draw_non_client(Window& w, bool active);
// The frame's width at the sides and bottom, and the height above the client area.
struct Insets {
    int edge = 0;
    int top = 0;
};
Insets non_client_insets(DWORD style, bool has_menu);
void lay_out_top_level(Window& w); // client area and surfaces from rect and style
void paint_control(HWND control);
void paint_controls(Window& dialog);
gfx::Surface compose_screen();

// --- dialogs ----------------------------------------------------------------------
// The dialog manager's part of a key message; true when it took it.
bool dialog_message(HWND dialog, const MSG& msg);
LRESULT dialog_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT control_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void control_mouse(HWND control, int x, int y, bool down);
void end_dialog(HWND dialog, int result);

// --- the main window's menu ----------------------------------------------------------
void menu_command(const MenuChoice& choice);

} // namespace zarimek::win
