// script.h -- a resource script as zrc understands it, before it is emitted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zrc {

// Texts here are already CP932 bytes; names are upper case, as the resource
// compiler of the era stored them.

struct MenuEntry {
    std::string text;
    unsigned id = 0;
    unsigned flags = 0; // zarimek::res::kMenuPopup, kMenuEnd
};

struct MenuResource {
    std::string name;
    std::vector<MenuEntry> entries; // flat, in template order
};

struct ControlResource {
    std::string window_class; // "STATIC", "EDIT", "BUTTON"
    std::string text;
    int id = -1;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogResource {
    std::string name;
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int font_size = 0; // 0 when no FONT statement
    std::string font_face;
    std::vector<ControlResource> controls;
};

enum class BinaryType { icon, bitmap };

struct BinaryResource {
    std::string name;
    BinaryType type = BinaryType::icon;
    std::string path; // as written in the script
    std::vector<std::uint8_t> bytes;
};

struct Script {
    std::vector<MenuResource> menus;
    std::vector<DialogResource> dialogs;
    std::vector<BinaryResource> binaries;
};

} // namespace zrc
