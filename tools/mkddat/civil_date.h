// civil_date.h -- Gregorian calendar dates and times of Julian Days.
#pragma once

#include <string>

namespace zarimek::mkddat {

struct CivilDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

inline constexpr double kJstOffsetDays = 9.0 / 24.0; // UTC+9, also before 1888

// Proleptic Gregorian date of a Julian Day Number (noon-based, integral).
CivilDate civil_from_jdn(long jdn);

// Calendar day at UTC+9 on which a UT instant falls.
CivilDate jst_day(double jd_ut);

// Minutes from the instant to the nearest JST midnight: negative when the
// instant is just before midnight, positive just after.
double minutes_from_jst_midnight(double jd_ut);

// "YYYY-MM-DD hh:mm:ss" of the instant at a given offset from UT.
std::string format_instant(double jd_ut, double offset_days);

} // namespace zarimek::mkddat
