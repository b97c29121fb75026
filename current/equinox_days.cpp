// equinox_days -- the equinox days of a year from the compiled table.
//
//   yyyy     the Gregorian year
//   returns  the JST days of March and September on which the table's 0 deg
//            and 180 deg principal terms fall; zeros for a year outside
//            1870..2100
//
// The table is read once into one entry a year (a function static, built
// thread-safely on first use).
#include "current/equinox_days.h"

#include "current/current.h"

#include <array>
#include <cstddef>

namespace zarimek::current {
namespace {

using year_table = std::array<equinox_days, kLastYear - kFirstYear + 1>;

year_table gather_equinoxes() {
    year_table years{};
    for (const principal_term& term : principal_terms()) {
        if (term.longitude != 0 && term.longitude != 180) {
            continue;
        }
        const civil_day day = jdn_to_civil(term.jdn);
        if (day.yyyy < kFirstYear || day.yyyy > kLastYear) {
            continue;
        }
        equinox_days& e = years[static_cast<std::size_t>(day.yyyy - kFirstYear)];
        (term.longitude == 0 ? e.vernal : e.autumnal) = day.dd;
    }
    return years;
}

} // namespace

equinox_days equinoxes_of(int yyyy) {
    if (yyyy < kFirstYear || yyyy > kLastYear) {
        return {};
    }
    static const year_table years = gather_equinoxes();
    return years[static_cast<std::size_t>(yyyy - kFirstYear)];
}

} // namespace zarimek::current
