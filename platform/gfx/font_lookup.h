// font_lookup.h -- asking fontconfig for a font file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarimek::gfx {

struct FontFile {
    std::string path;   // the file
    int index = 0;      // the face within it
    std::string family; // its first family name, UTF-8
};

// The font of that family (UTF-8), or nullopt when fontconfig would only
// substitute another family for it.
std::optional<FontFile> find_font_family(std::string_view family, int weight);

// Any font that covers the language, fixed pitch and of the style (serif or
// sans-serif) when there is a choice; nullopt when none covers it.
std::optional<FontFile> find_font_for_language(std::string_view lang, bool serif, int weight);

// Whatever font fontconfig offers for the style, of any language, fixed
// pitch when there is a choice; nullopt only when no font is installed.
std::optional<FontFile> find_any_font(bool serif, int weight);

// Whether two family names are the same name, as fontconfig compares them:
// ASCII case and blanks do not count.
bool same_family(std::string_view a, std::string_view b);

} // namespace zarimek::gfx
