// era_years.cpp -- era_years_of: the era years of a month's days, each once.
//
//   days     the month's records (ym2days, with the almanac)
//   returns  the era year of each day that has an almanac, in order, a
//            repeat of the one before left out
#include "month/day_record.h"

namespace zarimek {

std::vector<era_year> era_years_of(const month_record& days) {
    std::vector<era_year> years;
    for (const day_record& d : days) {
        if (!d.almanac) {
            continue;
        }
        const era_year year{d.almanac->era, d.almanac->era_year};
        if (years.empty() || !(years.back() == year)) {
            years.push_back(year);
        }
    }
    return years;
}

} // namespace zarimek
