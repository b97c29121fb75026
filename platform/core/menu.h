// menu.h -- the main window's menu bar and its pop-ups: the menu as a tree,
// and the state of a menu being worked with the keyboard or the mouse.
#pragma once

#include "platform/gfx/gfx.h"
#include "platform/resource.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarimek::win {

struct MenuEntry {
    std::string text; // CP932, '&' before the mnemonic
    unsigned id = 0;
    bool popup = false;
    std::vector<MenuEntry> items;
};

// The flat resource list as a tree; a list that ends early is cut there.
std::vector<MenuEntry> parse_menu(const res::Menu& menu);

// The mnemonic of a menu text: the upper-case letter or digit after '&'
// ("&&" is a literal ampersand), or 0.
char mnemonic_of(std::string_view text);

// What a menu choice sends: WM_COMMAND with the id, or for the system menu
// WM_SYSCOMMAND.
struct MenuChoice {
    unsigned id = 0;
    bool system = false;
};

// Item 0 is the system menu, items 1... the menu bar's.
struct MenuTracker {
    enum class Mode { closed, bar, popup };
    Mode mode = Mode::closed;
    int item = 0;                  // highlighted bar item
    int popup_item = -1;           // highlighted pop-up item, -1 none
    bool mouse_on_command = false; // the mouse went down on a command of the bar
    bool active() const { return mode != Mode::closed; }
};

// --- handled in menu.cpp over the layer's main window -----------------------------
void menu_enter_bar();                    // F10
void menu_open_system();                  // Alt+Space, a click on the system box
bool menu_mnemonic(char letter);          // Alt+letter; false when no item has it
void menu_key(int vk);                    // a key while the menu is active
bool menu_mouse(int x, int y, bool down); // screen pixel; true when the menu took it
void menu_mouse_move(int x, int y);
void menu_close();

// --- drawing ---------------------------------------------------------------------------
struct Window;
void draw_menu_bar(Window& main_window); // into its frame
bool system_box_lit();                   // the system menu is open or highlighted
void draw_popup(gfx::Surface& screen);   // the open pop-up, over everything

} // namespace zarimek::win
