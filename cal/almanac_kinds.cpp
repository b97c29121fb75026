// almanac_kinds.cpp -- reads a --with list.
#include "almanac_kinds.h"

#include <array>
#include <utility>

namespace zarimek::cal {

std::optional<unsigned> parse_kinds(std::string_view list, std::string& error) {
    static constexpr std::array<std::pair<std::string_view, unsigned>, 8> names = {{
        {"sekki", kind_sekki},
        {"zassetsu", kind_zassetsu},
        {"moon", kind_moon},
        {"senjitsu", kind_senjitsu},
        {"choku", kind_choku},
        {"sun", kind_sun},
        {"moonrise", kind_moonrise},
        {"tide", kind_tide},
    }};
    const std::string known =
        "sekki, zassetsu, moon, senjitsu, choku, sun, moonrise, tide, all or none";
    if (list == "all") {
        return kinds_all;
    }
    if (list == "none") {
        return kinds_none;
    }
    unsigned kinds = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma - start);
        unsigned bit = 0;
        for (const auto& [name, value] : names) {
            bit = item == name ? value : bit;
        }
        if (bit == 0) {
            std::string what = "an empty kind";
            if (!item.empty()) {
                what = "\"";
                what.append(item);
                what.append("\" is no kind");
            }
            error = "--with=";
            error.append(list);
            error.append(": ");
            error.append(what);
            error.append("; the kinds are ");
            error.append(known);
            return std::nullopt;
        }
        kinds |= bit;
        if (comma == std::string_view::npos) {
            return kinds;
        }
        start = comma + 1;
    }
}

} // namespace zarimek::cal
