// parse_menu.cpp -- a menu resource's flat list as a tree, and mnemonics.
#include "platform/core/menu.h"

#include "text/cp932.h"

namespace zarimek::win {
namespace {

// Turns the flat resource list into nested entries and finds the key letter of a menu text. Each
// recursion shares the cursor `at`, so a popup's items are consumed before its parent's level goes
// on, and an item flagged kMenuEnd closes its level.
void parse_level(const res::Menu& menu, std::size_t& at, std::vector<MenuEntry>& out, int depth) {
    while (at < menu.count) {
        const res::MenuItem& item = menu.items[at++];
        MenuEntry entry;
        entry.text = item.text ? item.text : "";
        entry.id = item.id;
        entry.popup = (item.flags & res::kMenuPopup) != 0;
        if (entry.popup && depth < 8) {
            parse_level(menu, at, entry.items, depth + 1);
        }
        out.push_back(std::move(entry));
        // Tested after the submenu is read, because a popup's own end flag closes the level it
        // stands in, not the one below.
        if (item.flags & res::kMenuEnd) {
            return;
        }
    }
}

} // namespace

std::vector<MenuEntry> parse_menu(const res::Menu& menu) {
    std::vector<MenuEntry> out;
    std::size_t at = 0;
    if (menu.items) {
        parse_level(menu, at, out, 0);
    }
    return out;
}

char mnemonic_of(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i += cp932::char_length(text[i])) {
        if (text[i] != '&' || i + 1 >= text.size()) {
            continue;
        }
        const char c = text[i + 1];
        if (c == '&') {
            // For "A&&B&C" the pair is passed over, 'B' is stepped past, and the result is 'C'.
            ++i; // "&&": skip the literal ampersand
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            return static_cast<char>(c - 'a' + 'A');
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return c;
        }
        return 0;
    }
    return 0;
}

} // namespace zarimek::win
