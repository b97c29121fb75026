// parse_iso_date, format_iso_date -- a day as the calendar date of ISO 8601
// in its extended form, YYYY-MM-DD (proleptic Gregorian).
//
//   parse_iso_date(text)  the day of "YYYY-MM-DD": exactly ten characters,
//                         digits and the two hyphens, a real day of the
//                         years 1 to 9999; nullopt for anything else (no
//                         sign, no space, no shorter field)
//   format_iso_date(d)    "YYYY-MM-DD", the fields zero-padded to 4, 2, 2
#include "civil/civil.h"

#include <cstdio>

namespace zarimek::civil {
namespace {

// The digits as a number, or -1 when any character is not a digit.
int digits(std::string_view s) {
    int v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return -1;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

std::optional<date> parse_iso_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const date d{digits(text.substr(0, 4)), digits(text.substr(5, 2)), digits(text.substr(8, 2))};
    if (d.year < 1 || d.year > 9999 || d.day < 1 || d.day > days_in_month(d.year, d.month)) {
        return std::nullopt;
    }
    return d;
}

std::string format_iso_date(date d) {
    char text[40]; // room for three ints of any value
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

} // namespace zarimek::civil
