// fill_sky -- a month's sky into its day records.
//
//   days     the month's records (ym2days); each dated day with an almanac
//            gets the times of its day_sky
//   sky      the month's sky (sky_of_month), days[0] the 1st
//
// Kept apart from sky_of_month, which calls the ephemeris: this is what the
// JSON of a month needs, also where libnova is not (the web core).
//
// Calls: nothing.
#include "sky_days.h"

namespace zarimek::cal {

void fill_sky(month_record& days, const month_sky& sky) {
    for (int i = 0; i < days.length; ++i) {
        day_record& d = days.days[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(d.dd - 1);
        if (!d.almanac || index >= sky.days.size()) {
            continue;
        }
        const sky::day_sky& s = sky.days[index];
        d.almanac->sunrise = s.sunrise;
        d.almanac->transit = s.transit;
        d.almanac->sunset = s.sunset;
        d.almanac->moonrise = s.moonrise;
        d.almanac->moonset = s.moonset;
    }
}

} // namespace zarimek::cal
