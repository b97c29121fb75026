// sun_events_between -- every instant in a span of UT Julian Days at which
// the Sun's apparent longitude reaches one of kSunEventLongitudes, from
// libnova, each with its textbook-series instant beside it.
//
//   from_jd, to_jd  UT Julian Days; events in [from_jd, to_jd) are listed
//   delta_t         Delta T (s) of a Julian Day
//   returns         the events in time order
//
// The first target is the next longitude of the list after the Sun's a day
// before the span; each next one lies d deg on, which the Sun covers in
// d / 0.9856 days give or take 4 %: that is the guess.  Both solutions of
// each event must lie within an hour of each other, and the time from the
// event before must fit the Sun's least and greatest daily motion (0.953
// and 1.019 deg), so no solution can have slipped to another crossing.
#include "sun_event_list.h"

#include "meeus_sun.h"
#include "principal_term_instant.h"
#include "sun_apparent_longitude.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zarimek::mkddat {

std::vector<listed_sun_event> sun_events_between(double from_jd, double to_jd,
                                                 delta_t_function delta_t) {
    constexpr double kMeanMotion = 0.9856; // degrees a day
    std::vector<listed_sun_event> events;
    const double start = from_jd - 1.0;
    const double start_lon = sun_apparent_longitude(start);
    std::size_t i = static_cast<std::size_t>(
        std::upper_bound(kSunEventLongitudes.begin(), kSunEventLongitudes.end(), start_lon) -
        kSunEventLongitudes.begin());
    int previous = static_cast<int>(std::floor(start_lon));
    double guess = start;
    for (;; ++i) {
        listed_sun_event e;
        e.longitude = kSunEventLongitudes[i % kSunEventLongitudes.size()];
        const int step = (e.longitude - previous + 360) % 360;
        guess += step / kMeanMotion;
        e.jde = sun_longitude_jde(sun_apparent_longitude, e.longitude, guess);
        e.series_jde = sun_longitude_jde(meeus_sun_apparent_longitude, e.longitude, e.jde);
        const bool paced = events.empty() || (e.jde - events.back().jde > step / 1.02 &&
                                              e.jde - events.back().jde < step / 0.95);
        if (std::fabs(e.series_jde - e.jde) > 1.0 / 24.0 || !paced) {
            throw std::runtime_error("sun_events_between: solution left its longitude");
        }
        e.delta_t_s = delta_t(e.jde - delta_t(e.jde) / 86400.0);
        e.jd_ut = e.jde - e.delta_t_s / 86400.0;
        if (e.jd_ut >= to_jd) {
            break;
        }
        if (e.jd_ut >= from_jd) {
            events.push_back(e);
        }
        previous = e.longitude;
        guess = e.jde;
    }
    return events;
}

} // namespace zarimek::mkddat
