// places.h -- the places the programs know by name, and a place as the user
// writes it.
//
// The places are data/places.tsv, compiled in (cmake/place_table.cmake
// writes the table at build time): 東京 is the point of the national
// almanac's Tokyo figures (the former Tokyo Observatory's transit circle,
// Azabudai), the others the prefectural offices (and 新宿 the metropolitan
// government's), to about 0.001 deg.  Names and texts are UTF-8.
#pragma once

#include "sky/sky.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarimek::sky {

struct known_place {
    const char* name;       // 東京
    const char* prefecture; // 東京都
    double lat;             // degrees, WGS84, north positive
    double lon;             // degrees, east positive
    const char* what;       // what the point is
};

// Every known place, 東京 first, in the order of the list (known_places.cpp).
std::span<const known_place> known_places();
// The known place of a name, or nullptr.
const known_place* find_place(std::string_view name);
// 東京, the place when none is chosen.
place default_place();

// A place as written on the command line, in the environment or in the
// settings file (place_of.cpp): a known name, or "LAT,LON" in decimal
// degrees, north and east positive, -90..90 and -180..180.  On failure
// `at` is empty and `error` says why in one line.
struct place_or_error {
    std::optional<place> at;
    std::string error;
};
place_or_error place_of(std::string_view text);

} // namespace zarimek::sky
