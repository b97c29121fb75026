// place_of -- a place as the user writes it.
//
//   text     a known place's name (find_place), or "LAT,LON": two decimal
//            numbers of degrees, north and east positive, separated by a
//            comma (spaces around either allowed), e.g. "35.68,139.77" or
//            "-33.87,151.21"
//   returns  the place (a point given by its numbers has no name), or an
//            error of one line: an unknown name, numbers that are not, a
//            latitude outside -90..90, a longitude outside -180..180
//
// Calls: find_place.
#include "sky/places.h"

#include <cmath>
#include <initializer_list>

namespace zarimek::sky {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// A plain decimal number: an optional sign, digits, an optional fraction
// (read digit by digit: no locale's decimal sign, and no "1e5", "inf" or
// "nan" as strtod or from_chars would take).
std::optional<double> decimal(std::string_view s) {
    s = trimmed(s);
    double sign = 1.0;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        sign = s[0] == '-' ? -1.0 : 1.0;
        s.remove_prefix(1);
    }
    double whole = 0.0;
    double fraction = 0.0;
    double scale = 1.0;
    bool any = false;
    bool point = false;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            any = true;
            if (point) {
                fraction = fraction * 10.0 + (c - '0');
                scale *= 10.0;
            } else {
                whole = whole * 10.0 + (c - '0');
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any || !std::isfinite(whole) || !std::isfinite(scale)) {
        return std::nullopt;
    }
    return sign * (whole + fraction / scale);
}

place_or_error failure(std::initializer_list<std::string_view> parts) {
    place_or_error e;
    for (std::string_view part : parts) {
        e.error.append(part);
    }
    return e;
}

} // namespace

place_or_error place_of(std::string_view text) {
    if (const known_place* known = find_place(trimmed(text))) {
        return {place{known->name, known->lat, known->lon}, {}};
    }
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return failure(
            {"unknown place \"", text, "\" (--places lists the names; or give LAT,LON)"});
    }
    const std::optional<double> lat = decimal(text.substr(0, comma));
    const std::optional<double> lon = decimal(text.substr(comma + 1));
    if (!lat || !lon) {
        return failure({"\"", text, "\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"});
    }
    if (*lat < -90.0 || *lat > 90.0) {
        return failure({"latitude ", trimmed(text.substr(0, comma)), " is outside -90..90"});
    }
    if (*lon < -180.0 || *lon > 180.0) {
        return failure({"longitude ", trimmed(text.substr(comma + 1)), " is outside -180..180"});
    }
    return {place{"", *lat, *lon}, {}};
}

} // namespace zarimek::sky
