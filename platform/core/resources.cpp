// resources.cpp -- look-up in zarimek_resources.
#include "platform/core/resources.h"

#include <cstdint>
#include <strings.h>

namespace zarimek::win {
namespace {

// Finds menus, dialogs and binaries by a linear scan of zarimek_resources, where the first match
// wins. The result points into that table, so callers do not own it. The wanted name is tested for
// being a number before strcasecmp reads it, so a number, or null, finds nothing.
bool same_name(const char* table_name, const char* wanted) {
    return table_name && !is_int_resource(wanted) && strcasecmp(table_name, wanted) == 0;
}

} // namespace

// Only the pointer's value is examined, never what it points to; null counts as number 0.
bool is_int_resource(const char* name) {
    return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF;
}

std::string resource_name(const char* name) {
    if (is_int_resource(name)) {
        // Appended rather than `"#" + std::to_string(...)`, which GCC 12 at
        // -O3 misreports as an overlapping copy (-Wrestrict).
        std::string text = "#";
        text += std::to_string(reinterpret_cast<std::uintptr_t>(name));
        return text;
    }
    return name;
}

const res::Menu* find_menu(const char* name) {
    const res::Table& t = zarimek_resources;
    for (std::size_t i = 0; i < t.menu_count; ++i) {
        if (same_name(t.menus[i].name, name)) {
            return &t.menus[i];
        }
    }
    return nullptr;
}

const res::Dialog* find_dialog(const char* name) {
    const res::Table& t = zarimek_resources;
    for (std::size_t i = 0; i < t.dialog_count; ++i) {
        if (same_name(t.dialogs[i].name, name)) {
            return &t.dialogs[i];
        }
    }
    return nullptr;
}

const res::Binary* find_binary(const char* name, res::BinaryKind kind) {
    const res::Table& t = zarimek_resources;
    for (std::size_t i = 0; i < t.binary_count; ++i) {
        // The kind must match as well, so entries of different kinds can share a name.
        if (t.binaries[i].kind == kind && same_name(t.binaries[i].name, name)) {
            return &t.binaries[i];
        }
    }
    return nullptr;
}

} // namespace zarimek::win
