// place_title -- a place as the titles name it.
//
//   at       a place
//   returns  UTF-8: its name, or "LAT,LON" in the shortest decimals that
//            read back as its numbers (std::to_chars)
//
// Calls: nothing.
#include "sky_days.h"

#include <array>
#include <charconv>

namespace zarimek::cal {
namespace {

std::string shortest(double degrees) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

} // namespace

std::string place_title(const sky::place& at) {
    if (!at.name.empty()) {
        return at.name;
    }
    std::string title = shortest(at.lat);
    title.append(",").append(shortest(at.lon));
    return title;
}

} // namespace zarimek::cal
