// known_places, find_place, default_place -- the places known by name.
//
//   name     a place's name, UTF-8, exactly as listed (東京, さいたま, ...)
//   returns  the table (place_table.cpp, generated from data/places.tsv);
//            the row of a name or nullptr; 東京 as a place
//
// Calls: nothing.
#include "sky/places.h"

namespace zarimek::sky {

extern const known_place kKnownPlaces[];
extern const std::size_t kKnownPlaceCount;

std::span<const known_place> known_places() {
    return {kKnownPlaces, kKnownPlaceCount};
}

const known_place* find_place(std::string_view name) {
    for (const known_place& p : known_places()) {
        if (name == p.name) {
            return &p;
        }
    }
    return nullptr;
}

place default_place() {
    const known_place& tokyo = known_places().front();
    return {tokyo.name, tokyo.lat, tokyo.lon};
}

} // namespace zarimek::sky
