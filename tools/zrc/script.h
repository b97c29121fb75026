// script.h -- a resource script as zrc understands it, before it is emitted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zrc {

// Texts here are already CP932 bytes; names are upper case, as the resource
// compiler of the era stored them.

struct menu_entry {
    std::string text;
    unsigned id = 0;
    unsigned flags = 0; // zarimek::res::kMenuPopup, kMenuEnd
};

struct menu_resource {
    std::string name;
    std::vector<menu_entry> entries; // flat, in template order
};

struct control_resource {
    std::string window_class; // "STATIC", "EDIT", "BUTTON"
    std::string text;
    int id = -1;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct dialog_resource {
    std::string name;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int font_size = 0; // 0 when no FONT statement
    std::string font_face;
    std::vector<control_resource> controls;
};

enum class binary_type { icon, bitmap };

struct binary_resource {
    std::string name;
    binary_type type = binary_type::icon;
    std::string path; // as written in the script
    std::vector<std::uint8_t> bytes;
};

struct resource_script {
    std::vector<menu_resource> menus;
    std::vector<dialog_resource> dialogs;
    std::vector<binary_resource> binaries;
};

} // namespace zrc
