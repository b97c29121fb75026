// equinox_days -- the equinox days of a year from the compiled table.
//
//   equinoxes_of(yyyy)
//       the days of March and September on which the table's instants of
//       0 deg and 180 deg of the Sun's apparent longitude fall, dated as
//       the almanacs of the year did (calendar_day_of: JST from 1888, Tokyo
//       mean time before); zeros for a year outside 1870..2100
//   equinoxes_among(events, yyyy)
//       the same from the list `events` in place of the table's
//
// The table is read once into one entry a year (a function static, built
// thread-safely on first use).
//
// Calls: sun_events (terms_table.cpp), calendar_day_of.
#include "current/equinox_days.h"

#include <array>
#include <cstddef>

namespace zarimek::current {
namespace {

using year_table = std::array<equinox_days, kLastYear - kFirstYear + 1>;

year_table gather_equinoxes(std::span<const sun_event> events) {
    year_table years{};
    for (const sun_event& e : events) {
        if (e.longitude != 0 && e.longitude != 180) {
            continue;
        }
        const civil::date day = calendar_day_of(e.at);
        if (day.year < kFirstYear || day.year > kLastYear) {
            continue;
        }
        equinox_days& y = years[static_cast<std::size_t>(day.year - kFirstYear)];
        (e.longitude == 0 ? y.vernal : y.autumnal) = day.day;
    }
    return years;
}

} // namespace

equinox_days equinoxes_among(std::span<const sun_event> events, int yyyy) {
    if (yyyy < kFirstYear || yyyy > kLastYear) {
        return {};
    }
    return gather_equinoxes(events)[static_cast<std::size_t>(yyyy - kFirstYear)];
}

equinox_days equinoxes_of(int yyyy) {
    if (yyyy < kFirstYear || yyyy > kLastYear) {
        return {};
    }
    static const year_table years = gather_equinoxes(sun_events());
    return years[static_cast<std::size_t>(yyyy - kFirstYear)];
}

} // namespace zarimek::current
