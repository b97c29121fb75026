// substitute_and_sandwiched -- the rest days that article 3 of 国民の祝日に
// 関する法律 adds to the 国民の祝日.
//
//   is_substitute_holiday(jdn, vernal_day, autumnal_day)
//   is_sandwiched_holiday(jdn, vernal_day, autumnal_day)
//       whether the day `jdn` (a Julian Day Number) is a 振替休日 or a
//       国民の休日; the equinox days are those of the day's year.  Both
//       expect a day that is itself no 国民の祝日.
//
// The rules by the law of the day:
//   1973 amendment (from 1973-04-12)  a 国民の祝日 on a Sunday makes the
//        next day a rest day.
//   2005 amendment (from 2007-01-01)  the rest day is the first day after
//        the Sunday that is no 国民の祝日 (so 5-3 on a Sunday gives 5-6).
//   1985 amendment (from 1985-12-27)  a day whose previous and next days
//        are 国民の祝日 is a rest day, unless it is a Sunday or a substitute
//        holiday (in practice 5-4 from 1988).
//   2005 amendment (from 2007-01-01)  the same without the exceptions: any
//        day between two 国民の祝日 that is no 国民の祝日 itself.
// Only 国民の祝日 (and the two days of 2019 counted as such) count as
// neighbours or as the Sunday; a substitute holiday or a single day of a
// law of its own does not.  The weekday is (jdn + 1) mod 7, 0 = Sunday.
//
// Calls: national_holiday, civil::to_jdn, civil::from_jdn, civil::weekday_of_jdn.
#include "current/current.h"
#include "current/holiday_rules.h"

namespace zarimek::current::law {
namespace {

// The first days of the amendments.
std::int32_t substitute_from() {
    return civil::to_jdn({1973, 4, 12});
}
std::int32_t sandwich_from() {
    return civil::to_jdn({1985, 12, 27});
}
std::int32_t amendment_2005_from() {
    return civil::to_jdn({2007, 1, 1});
}

bool is_sunday(std::int32_t jdn) {
    return civil::weekday_of_jdn(jdn) == 0;
}

// The equinox days passed in belong to the day's own year; a neighbour in
// another year is 1 January or 31 December, where they play no part.
bool is_national(std::int32_t jdn, int vernal_day, int autumnal_day) {
    const civil::date d = civil::from_jdn(jdn);
    return national_holiday(d.year, d.month, d.day, vernal_day, autumnal_day) != nullptr;
}

} // namespace

bool is_substitute_holiday(std::int32_t jdn, int vernal_day, int autumnal_day) {
    // Back over the run of 国民の祝日 just before the day, to a Sunday in it;
    // before 2007 the run is the one day before.
    for (std::int32_t k = jdn - 1; is_national(k, vernal_day, autumnal_day); --k) {
        if (is_sunday(k)) {
            return k >= substitute_from() && (k == jdn - 1 || jdn >= amendment_2005_from());
        }
    }
    return false;
}

bool is_sandwiched_holiday(std::int32_t jdn, int vernal_day, int autumnal_day) {
    if (!is_national(jdn - 1, vernal_day, autumnal_day) ||
        !is_national(jdn + 1, vernal_day, autumnal_day)) {
        return false;
    }
    return jdn >= sandwich_from() && (jdn >= amendment_2005_from() || !is_sunday(jdn));
}

} // namespace zarimek::current::law
