// iso_date.cpp -- the calendar date format of ISO 8601 (extended form), in
// the Gregorian calendar extended before 1582 as the program counts.
#include "platform/text/iso_date.h"

#include <array>

namespace zarimek::text {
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

int days_in_month(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

std::optional<IsoDate> parse_iso_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const IsoDate d{digits(text.substr(0, 4)), digits(text.substr(5, 2)),
                    digits(text.substr(8, 2))};
    if (d.year < 1 || d.year > 9999 || d.day < 1 || d.day > days_in_month(d.year, d.month)) {
        return std::nullopt;
    }
    return d;
}

} // namespace zarimek::text
