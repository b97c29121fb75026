// jst_day.h -- the calendar days and clock times of UT instants (Julian
// Days) at Japan Standard Time; the days themselves are civil/civil.h's.
#pragma once

#include "civil/civil.h"

#include <string>

namespace zarimek::mkddat {

inline constexpr double kJstOffsetDays = 9.0 / 24.0; // UTC+9, also before 1888

// Calendar day at UTC+9 on which a UT instant falls.
civil::date jst_day(double jd_ut);

// Minutes from the instant to the nearest JST midnight: negative when the
// instant is just before midnight, positive just after.
double minutes_from_jst_midnight(double jd_ut);

// "YYYY-MM-DD hh:mm:ss" of the instant at a given offset from UT.
std::string format_instant(double jd_ut, double offset_days);

} // namespace zarimek::mkddat
