// place_choice.h -- which place zarimek-cal shows the sky of
// (place_choice.cpp).
#pragma once

#include "sky/sky.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarimek::cal {

// Where the place may come from, highest first: --place, ZARIMEK_PLACE, the
// settings file (its text, and its path for the messages).
struct place_sources {
    std::optional<std::string_view> option;
    const char* variable = nullptr; // nullptr or "" for unset
    std::optional<std::string> file_path;
    std::optional<std::string> file_text;
};

struct place_choice {
    sky::place at;                     // 東京 when nothing chooses one
    std::vector<std::string> warnings; // lines of stderr: the settings file's bad lines
    std::string error;                 // one line, "" when good: exit 2
};

// The place: the first source that names one.  A bad --place or
// ZARIMEK_PLACE is an error; a bad line of the file is a warning, and the
// file's other lines still count.
place_choice choose_place(const place_sources& from);

} // namespace zarimek::cal
