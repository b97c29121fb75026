// resource.h -- the compiled form of a program's resource script.
//
// tools/zrc reads a resource script (MENU, DIALOG, ICON, BITMAP) at build
// time and writes a C++ source that defines `zarimek_resources`, linked into
// the program; the layer finds menus, dialog templates, icons and bitmaps in
// it by name, as the program asks for them.  All texts are Shift-JIS (CP932)
// bytes ended by a NUL, converted by zrc from the script's UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zarimek::res {

// A menu as a flat list in template order: a POPUP item is followed by its
// items (one level deeper) up to and including the one flagged last.
inline constexpr unsigned kMenuPopup = 0x0010; // opens a pop-up; id unused
inline constexpr unsigned kMenuEnd = 0x0080;   // last item of its level

struct MenuItem {
    const char* text; // with '&' before the mnemonic
    unsigned id;      // command id (0 for a pop-up)
    unsigned flags;   // kMenuPopup, kMenuEnd
};

struct Menu {
    const char* name;
    const MenuItem* items;
    std::size_t count;
};

// One control of a dialog template.  Positions and sizes are dialog units.
struct DialogItem {
    const char* window_class; // "STATIC", "EDIT" or "BUTTON"
    const char* text;         // caption, or the resource name for SS_ICON
    int id;                   // -1 for none
    std::uint32_t style;      // WS_*, SS_*, ES_*, BS_* bits
    int x, y, cx, cy;
};

struct Dialog {
    const char* name;
    std::uint32_t style;
    int x, y, cx, cy;
    const char* caption; // "" when none
    const DialogItem* items;
    std::size_t count;
    int font_size;         // points, from FONT; 0 for the system font
    const char* font_face; // from FONT; "" when none
};

enum class BinaryKind { icon, bitmap };

// An ICON or BITMAP resource: the bytes of its .ico or .bmp file.
struct Binary {
    const char* name;
    BinaryKind kind;
    const unsigned char* data;
    std::size_t size;
};

struct Table {
    const Menu* menus;
    std::size_t menu_count;
    const Dialog* dialogs;
    std::size_t dialog_count;
    const Binary* binaries;
    std::size_t binary_count;
};

} // namespace zarimek::res

// Defined by the source that zrc generates from the program's script.
extern const zarimek::res::Table zarimek_resources;
