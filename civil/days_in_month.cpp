// days_in_month -- the length of a month of the proleptic Gregorian calendar.
//
//   year, month  AD, and the month 1..12
//   returns      28..31; 0 for a month outside 1..12
#include "civil/civil.h"

#include <array>
#include <cstddef>

namespace zarimek::civil {

int days_in_month(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && is_leap_year(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

} // namespace zarimek::civil
