// menu.cpp -- the main window's menu bar and pop-ups: geometry, drawing, and
// working them with the keyboard and the mouse.  While a menu is active it
// takes all input, as the menu loop of DefWindowProc did.
#include "platform/core/menu.h"

#include "platform/backend.h"
#include "platform/core/draw_label.h"
#include "platform/core/layer.h"
#include "platform/core/look.h"
#include "text/cp932.h"

#include <algorithm>

namespace zarimek::win {
namespace {

namespace vk = backend::vk;

// Built on the first call and kept for the rest of the run, so the references entry_of returns for
// item 0 stay valid. The text falls back to English if it cannot be put into CP932.
const MenuEntry& system_menu() {
    static const MenuEntry entry = [] {
        MenuEntry m;
        m.popup = true;
        MenuEntry close;
        close.text = cp932::from_utf8("閉じる(&C)\tAlt+F4").value_or("&Close\tAlt+F4");
        close.id = SC_CLOSE;
        m.items.push_back(close);
        return m;
    }();
    return entry;
}

// Null when the main window is gone or hidden; callers test for it before they touch the menu.
Window* menu_window() {
    Window* w = find_window(layer().main_window);
    return (w && w->visible) ? w : nullptr;
}

// Counts the system menu as item 0 even when the window has no system box, so loops over the bar
// alone start at 1.
int item_count(const Window& w) {
    return 1 + static_cast<int>(w.menu.size());
}

// The item must lie in 0 to item_count - 1; nothing here checks it. For a bar item the reference
// points into w.menu and holds only while that vector is unchanged.
const MenuEntry& entry_of(const Window& w, int item) {
    return item == 0 ? system_menu() : w.menu[static_cast<std::size_t>(item - 1)];
}

// WS_CAPTION is made of two style bits, so the whole mask is compared: a window with only a border
// must not pass.
bool has_system_box(const Window& w) {
    return (w.style & WS_CAPTION) == WS_CAPTION && (w.style & WS_SYSMENU);
}

// Rectangles in the window's own coordinates (frame included).
gfx::Rect item_rect(const Window& w, int item) {
    const int e = look::border;
    if (item == 0) {
        return {e, e, look::caption_height, look::caption_height};
    }
    // Bar items stand side by side, so x is the sum of the widths before this one. With labels 32
    // and 40 pixels wide, item 1 starts at 1 and is 48 wide, and item 2 starts at 49.
    int x = e;
    for (int i = 1; i < item; ++i) {
        x +=
            2 * look::menu_bar_item_pad + label_width(w.menu[static_cast<std::size_t>(i - 1)].text);
    }
    const int width = 2 * look::menu_bar_item_pad + label_width(entry_of(w, item).text);
    // Measured up from the client area, leaving one row for the line under the bar: with client.y
    // 39 the bar covers rows 20 to 37 and the line is row 38.
    return {x, w.client.y - look::menu_bar_height - 1, width, look::menu_bar_height};
}

// Splits at the first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Both views point into the
// text passed in and must not outlive it.
std::pair<std::string_view, std::string_view> split_accelerator(std::string_view text) {
    const auto tab = text.find('\t');
    if (tab == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, tab), text.substr(tab + 1)};
}

// In screen coordinates, unlike item_rect. Labels and accelerators are measured as separate
// columns: a widest label of 40 and a widest accelerator of 48 give 2 + 16 + 40 + 64 + 16 = 138
// across, and three items give 2 + 54 = 56 down.
gfx::Rect popup_rect(const Window& w, int item) {
    const MenuEntry& e = entry_of(w, item);
    int left = 0;
    int right = 0;
    for (const MenuEntry& sub : e.items) {
        const auto [label, accel] = split_accelerator(sub.text);
        left = std::max(left, label_width(label));
        right = std::max(right, accel.empty() ? 0 : look::char_width * 2 + label_width(accel));
    }
    const gfx::Rect under = item_rect(w, item);
    const int width = 2 + look::popup_text_left + left + right + look::popup_text_right;
    const int height = 2 + look::menu_item_height * static_cast<int>(e.items.size());
    return {w.rect.x + under.x, w.rect.y + under.y + under.h, width, height};
}

// The tracker is reset before the command is posted, so input no longer goes to the menu by the
// time the program handles it. The entry belongs to the menu tree, not to the tracker, and
// survives the reset.
void choose(const MenuEntry& entry, bool system) {
    if (entry.popup) {
        return; // nested pop-ups are not used
    }
    menu_close();
    menu_command({entry.id, system});
}

// Opens a bar item: a pop-up shows its items, a command is carried out.
void activate(Window& w, int item, bool from_keyboard) {
    MenuTracker& m = layer().menu;
    const MenuEntry& e = entry_of(w, item);
    if (!e.popup) {
        choose(e, false);
        return;
    }
    m.mode = MenuTracker::Mode::popup;
    m.item = item;
    // The keyboard needs a starting point, so it highlights the first item; the mouse starts with
    // none, and so does an empty pop-up.
    m.popup_item = from_keyboard && !e.items.empty() ? 0 : -1;
    m.mouse_on_command = false;
}

int hit_bar(const Window& w, int x, int y) {
    for (int i = has_system_box(w) ? 0 : 1; i < item_count(w); ++i) {
        const gfx::Rect r = item_rect(w, i);
        if (gfx::contains({w.rect.x + r.x, w.rect.y + r.y, r.w, r.h}, x, y)) {
            return i;
        }
    }
    return -1;
}

// Returns the row under the point, or -1. in_popup tells a point on the pop-up's frame, which the
// menu still takes, from one outside it.
int hit_popup(const Window& w, int x, int y, bool* in_popup) {
    const MenuTracker& m = layer().menu;
    *in_popup = false;
    if (m.mode != MenuTracker::Mode::popup) {
        return -1;
    }
    const gfx::Rect r = popup_rect(w, m.item);
    if (!gfx::contains(r, x, y)) {
        return -1;
    }
    *in_popup = true;
    const int row = (y - r.y - 1) / look::menu_item_height;
    const int n = static_cast<int>(entry_of(w, m.item).items.size());
    // The sign is tested apart from the row because -1 / 18 truncates to 0, which would make the
    // top frame line count as the first row. The bottom frame line gives row == n and is refused
    // too.
    return (y - r.y - 1 >= 0 && row < n) ? row : -1;
}

} // namespace

void menu_close() {
    layer().menu = MenuTracker{};
}

void menu_enter_bar() {
    Window* w = menu_window();
    // The bar opens with item 1 highlighted, so there has to be at least one entry.
    if (!w || !w->enabled || w->menu.empty()) {
        return;
    }
    layer().menu = MenuTracker{MenuTracker::Mode::bar, 1, -1, false};
}

void menu_open_system() {
    Window* w = menu_window();
    if (w && w->enabled && has_system_box(*w)) {
        activate(*w, 0, true);
    }
}

bool menu_mnemonic(char letter) {
    Window* w = menu_window();
    if (!w || !w->enabled) {
        return false;
    }
    // The first entry with the letter wins. A command entry is carried out at once and also counts
    // as found.
    for (int i = 1; i < item_count(*w); ++i) {
        if (mnemonic_of(entry_of(*w, i).text) == letter) {
            activate(*w, i, true);
            return true;
        }
    }
    return false;
}

namespace {

// The next bar item to the left (by -1) or right (by 1), round the bar,
// past the system box when the window has none.
int step_bar(const Window& w, int item, int by) {
    const int n = item_count(w);
    const int first = has_system_box(w) ? 0 : 1;
    // Adding n keeps the remainder from going negative. With n 4 and no system box, left from item
    // 1 gives 0, which is skipped, then 3. The loop ends only if some item is at or above first,
    // so it must not be called for an empty bar without a system box.
    do {
        item = (item + by + n) % n;
    } while (item < first);
    return item;
}

// A key while a bar item is highlighted and no pop-up is open: the arrows
// move along the bar, Enter and the up and down arrows open the item, a
// mnemonic opens its item.
void bar_key(Window& w, int key) {
    MenuTracker& m = layer().menu;
    if (key == vk::left || key == vk::right) {
        m.item = step_bar(w, m.item, key == vk::left ? -1 : 1);
    } else if (key == vk::enter || key == vk::down || key == vk::up) {
        activate(w, m.item, true);
    } else if (key != vk::shift && key != vk::control) {
        for (int i = 1; i < item_count(w); ++i) {
            if (mnemonic_of(entry_of(w, i).text) == key) {
                activate(w, i, true);
                break;
            }
        }
    }
}

// A key while a pop-up is open: up and down move through its items round
// the list, left and right go to the next bar item (opening it if it is a
// pop-up), Enter chooses the highlighted item, a mnemonic its item.
void popup_key(Window& w, int key) {
    MenuTracker& m = layer().menu;
    const MenuEntry& e = entry_of(w, m.item);
    const int count = static_cast<int>(e.items.size());
    if ((key == vk::down || key == vk::up) && count > 0) {
        // With nothing highlighted, down starts at the top and up at the bottom. Otherwise up adds
        // count - 1 instead of subtracting: with three items, up from 0 gives 2.
        m.popup_item = m.popup_item < 0
                           ? (key == vk::down ? 0 : count - 1)
                           : (m.popup_item + (key == vk::down ? 1 : count - 1)) % count;
    } else if (key == vk::left || key == vk::right) {
        const int next = step_bar(w, m.item, key == vk::left ? -1 : 1);
        // activate would carry out a plain command, so moving onto one only highlights it in the
        // bar and closes the pop-up.
        if (entry_of(w, next).popup) {
            activate(w, next, true);
        } else {
            m = MenuTracker{MenuTracker::Mode::bar, next, -1, false};
        }
    } else if (key == vk::enter) {
        // A pop-up opened with the mouse may have no highlighted item; Enter then does nothing and
        // leaves it open.
        if (m.popup_item >= 0 && m.popup_item < count) {
            choose(e.items[static_cast<std::size_t>(m.popup_item)], m.item == 0);
        }
    } else {
        for (const MenuEntry& sub : e.items) {
            if (mnemonic_of(sub.text) == key) {
                // m.item is read for the argument before choose resets the tracker that m refers
                // to.
                choose(sub, m.item == 0);
                break;
            }
        }
    }
}

} // namespace

// Esc closes an open pop-up back to the bar, and closes the bar; F10 and Alt
// close the menu; every other key goes to the bar or to the open pop-up.
void menu_key(int key) {
    MenuTracker& m = layer().menu;
    Window* w = menu_window();
    // Also clears a menu left active when its window has been hidden or destroyed.
    if (!w || !m.active()) {
        menu_close();
        return;
    }
    // Has to come before the general Esc test below, which closes the whole menu. The bar item
    // stays highlighted.
    if (key == vk::escape && m.mode == MenuTracker::Mode::popup) {
        m.mode = MenuTracker::Mode::bar;
        m.popup_item = -1;
        return;
    }
    if (key == vk::escape || key == vk::f10 || key == vk::alt) {
        menu_close();
        return;
    }
    if (m.mode == MenuTracker::Mode::bar) {
        bar_key(*w, key);
    } else {
        popup_key(*w, key);
    }
}

// The result tells the caller whether to stop: false passes the button on to the controls, the
// dialogs and the main window.
bool menu_mouse(int x, int y, bool down) {
    MenuTracker& m = layer().menu;
    Window* w = menu_window();
    if (!w) {
        menu_close();
        return false;
    }
    const int bar_item = hit_bar(*w, x, y);
    bool in_popup = false;
    const int popup_item = hit_popup(*w, x, y, &in_popup);
    if (!m.active()) {
        // Only a press on a bar item of an enabled window wakes a closed menu; a release passes
        // through.
        if (!down || !w->enabled || bar_item < 0) {
            return false;
        }
        if (entry_of(*w, bar_item).popup) {
            activate(*w, bar_item, false);
        } else {
            // A command in the bar is only highlighted on the press; it runs if the button comes
            // up over the same item.
            m = MenuTracker{MenuTracker::Mode::bar, bar_item, -1, true};
        }
        return true;
    }
    if (down) {
        if (in_popup) {
            return true; // chosen when the button comes up
        }
        if (bar_item >= 0 && !(bar_item == m.item && m.mode == MenuTracker::Mode::popup)) {
            if (entry_of(*w, bar_item).popup) {
                activate(*w, bar_item, false);
            } else {
                m = MenuTracker{MenuTracker::Mode::bar, bar_item, -1, true};
            }
        } else {
            menu_close(); // a click outside, or on the open item, closes the menu
        }
        return true;
    }
    if (in_popup) {
        // Released on the frame, the pop-up stays open with nothing chosen.
        if (popup_item >= 0) {
            choose(entry_of(*w, m.item).items[static_cast<std::size_t>(popup_item)], m.item == 0);
        }
        return true;
    }
    if (m.mouse_on_command) {
        // The entry and the comparison are taken before menu_close, which resets m.item to 0.
        const MenuEntry& e = entry_of(*w, m.item);
        const bool same = bar_item == m.item;
        menu_close();
        if (same) {
            choose(e, false);
        }
    }
    // A release elsewhere leaves the menu open, so a pop-up can be opened with one click and
    // chosen from with the next.
    return true;
}

void menu_mouse_move(int x, int y) {
    MenuTracker& m = layer().menu;
    Window* w = menu_window();
    if (!w || m.mode != MenuTracker::Mode::popup) {
        return;
    }
    bool in_popup = false;
    const int item = hit_popup(*w, x, y, &in_popup);
    // Outside the pop-up the last highlight stays; on its frame the item is -1 and the highlight
    // goes out.
    if (in_popup) {
        m.popup_item = item;
    }
}

void draw_menu_bar(Window& w) {
    const MenuTracker& m = layer().menu;
    const int top = w.client.y - look::menu_bar_height - 1;
    w.frame.fill_rect({look::border, top, w.rect.w - 2 * look::border, look::menu_bar_height},
                      look::menu);
    w.frame.hline(look::border, top + look::menu_bar_height, w.rect.w - 2 * look::border,
                  look::window_frame);
    for (int i = 1; i < item_count(w); ++i) {
        const gfx::Rect r = item_rect(w, i);
        const bool lit = m.active() && m.item == i;
        const gfx::Color bg = lit ? look::highlight : look::menu;
        const gfx::Color fg = lit ? look::highlight_text : look::menu_text;
        w.frame.fill_rect(r, bg);
        draw_label(w.frame, r.x + look::menu_bar_item_pad, r.y + 1, entry_of(w, i).text, fg, bg);
    }
}

bool system_box_lit() {
    const MenuTracker& m = layer().menu;
    return m.active() && m.item == 0;
}

// Drawn on the screen rather than into the window's frame, so the pop-up can reach past the
// window's edges.
void draw_popup(gfx::Surface& screen) {
    const MenuTracker& m = layer().menu;
    Window* w = menu_window();
    if (!w || m.mode != MenuTracker::Mode::popup) {
        return;
    }
    const gfx::Rect r = popup_rect(*w, m.item);
    screen.fill_rect(r, look::menu);
    screen.frame_rect(r, look::window_frame);
    const MenuEntry& e = entry_of(*w, m.item);
    for (std::size_t i = 0; i < e.items.size(); ++i) {
        // The one-pixel inset and the row height must agree with hit_popup, or the mouse would
        // pick a different row from the one shown.
        const gfx::Rect row{r.x + 1, r.y + 1 + look::menu_item_height * static_cast<int>(i),
                            r.w - 2, look::menu_item_height};
        const bool lit = m.popup_item == static_cast<int>(i);
        const gfx::Color bg = lit ? look::highlight : look::menu;
        const gfx::Color fg = lit ? look::highlight_text : look::menu_text;
        screen.fill_rect(row, bg);
        const auto [label, accel] = split_accelerator(e.items[i].text);
        draw_label(screen, row.x + look::popup_text_left, row.y + 1, label, fg, bg);
        if (!accel.empty()) {
            // Accelerators are aligned on the right. In a pop-up 138 wide, one of 48 pixels starts
            // at 136 - 16 - 48 = 72 in its row, 16 past the end of a 40-pixel label.
            draw_label(screen, row.x + row.w - look::popup_text_right - label_width(accel),
                       row.y + 1, accel, fg, bg);
        }
    }
}

} // namespace zarimek::win
