// dos_date.h -- the date INT 21h function 2Ah answers.
#pragma once

#include <optional>
#include <string_view>

namespace zarimek::win {

struct DosDate {
    int year = 1980;
    int month = 1;
    int day = 1;
    int weekday = 2; // 0 = Sunday
};

// "YYYY-MM-DD" of a real (proleptic Gregorian) day of years 1 to 9999; nullopt otherwise.
std::optional<DosDate> parse_today(std::string_view text);
// ZARIMEK_TODAY when it is set and good (a bad one is reported once), else
// the system clock's local date.
DosDate today();

} // namespace zarimek::win
