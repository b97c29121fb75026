// iso_date.h -- reading a day written YYYY-MM-DD (as ZARIMEK_TODAY holds
// it), for the window layer and zarimek-cal alike.
#pragma once

#include <optional>
#include <string_view>

namespace zarimek::text {

struct IsoDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Days of a month of the (proleptic) Gregorian calendar; 0 outside 1..12.
int days_in_month(int year, int month);

// "YYYY-MM-DD", exactly ten characters, of a real day of years 1 to 9999;
// nullopt for anything else.
std::optional<IsoDate> parse_iso_date(std::string_view text);

} // namespace zarimek::text
