// civil_from_jdn, jst_day, minutes_from_jst_midnight, format_instant --
// Gregorian dates and clock times of Julian Days.
//
//   jdn      Julian Day Number: the integral Julian Day of the noon of the date
//   jd_ut    Julian Day of an instant, UT
//
// civil_from_jdn is the integer algorithm of Fliegel and Van Flandern (1968),
// exact for every Gregorian date after 4713 BC.
#include "civil_date.h"

#include <cmath>
#include <cstdio>

namespace zarimek::mkddat {

CivilDate civil_from_jdn(long jdn) {
    long l = jdn + 68569;
    const long n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long j = 80 * l / 2447;
    const long day = l - 2447 * j / 80;
    l = j / 11;
    const long month = j + 2 - 12 * l;
    const long year = 100 * (n - 49) + i + l;
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

CivilDate jst_day(double jd_ut) {
    // Julian Days start at noon: the civil day of JD x is that of JDN floor(x + 0.5).
    return civil_from_jdn(static_cast<long>(std::floor(jd_ut + kJstOffsetDays + 0.5)));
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
    const CivilDate d = civil_from_jdn(static_cast<long>(midnight));
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02ld:%02ld:%02ld", d.year, d.month, d.day,
                  seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace zarimek::mkddat
