// holiday_name -- the public holiday of a day by the law in force on it,
// with the equinox days of the compiled table.
//
//   ad_tbl   the Gregorian day (yyyy, mm, dd read)
//   returns  the holiday's Shift-JIS name (holiday_by_law), or nullptr when
//            the day is none or its year lies outside 1870..2100
//
// The equinox days are the JST days of the table's 0 deg (March) and
// 180 deg (September) principal terms of the day's year, gathered once for
// every year into a small table.
#include "current/current.h"

#include <array>

namespace zarimek::current {
namespace {

struct equinox_days {
    std::int16_t vernal = 0;   // day of March, 0: not in the table
    std::int16_t autumnal = 0; // day of September
};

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
        (term.longitude == 0 ? e.vernal : e.autumnal) = static_cast<std::int16_t>(day.dd);
    }
    return years;
}

} // namespace

const char* holiday_name(time_parameter ad_tbl) {
    if (ad_tbl.yyyy < kFirstYear || ad_tbl.yyyy > kLastYear) {
        return nullptr;
    }
    static const year_table years = gather_equinoxes();
    const equinox_days& e = years[static_cast<std::size_t>(ad_tbl.yyyy - kFirstYear)];
    return holiday_by_law(ad_tbl.yyyy, ad_tbl.mm, ad_tbl.dd, e.vernal, e.autumnal);
}

} // namespace zarimek::current
