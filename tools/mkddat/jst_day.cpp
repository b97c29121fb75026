// jst_day, minutes_from_jst_midnight, format_instant -- the calendar days
// and clock times of Julian Days.
//
//   jd_ut    Julian Day of an instant, UT
//
// A Julian Day starts at noon: the civil day of JD x is that of the Julian
// Day Number floor(x + 0.5) (civil::from_jdn).
#include "jst_day.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zarimek::mkddat {

civil::date jst_day(double jd_ut) {
    return civil::from_jdn(static_cast<std::int32_t>(std::floor(jd_ut + kJstOffsetDays + 0.5)));
}

double minutes_from_jst_midnight(double jd_ut) {
    const double local = jd_ut + kJstOffsetDays + 0.5; // whole numbers are midnights
    return (local - std::round(local)) * 1440.0;
}

std::string format_instant(double jd_ut, double offset_days) {
    const double local = jd_ut + offset_days + 0.5;
    double midnight = std::floor(local);
    long seconds = std::lround((local - midnight) * 86400.0);
    if (seconds == 86400) { // rounding carried into the next day
        seconds = 0;
        midnight += 1.0;
    }
    const civil::date d = civil::from_jdn(static_cast<std::int32_t>(midnight));
    char clock[32];
    std::snprintf(clock, sizeof clock, " %02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return civil::format_iso_date(d) + clock;
}

} // namespace zarimek::mkddat
