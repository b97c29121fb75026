// holiday_by_law -- the public holiday of a date by the law in force that
// day: the decrees on the 祝祭日 from 1873-10-14, 国民の祝日に関する法律 of
// 1948 with every amendment from 1948-07-20, and the decrees and laws that
// made single days rest days.
//
//   holiday_by_law(yyyy, mm, dd, vernal_day, autumnal_day)
//       the UTF-8 name of the date's holiday, or nullptr when it is none
//       (every date before 1873-10-14, the first decree's first day; years
//       after 9999; a month outside 1-12 or a day outside 1-31); vernal_day
//       and autumnal_day are the days of March and September of the year's
//       equinoxes, which the caller supplies.
//
// Up to 1948-07-19 a date is a holiday as a 祝祭日 of the decree of the day
// or as a single day of a decree of its own; those decrees knew no
// substitute day.  From 1948-07-20 it is a holiday by the first of: a
// 国民の祝日 of article 2 (its own name), a single day of a law of its own
// (the name that law gives it), a substitute holiday ("振替休日") or a day
// between two 国民の祝日 ("国民の休日"), the last two by article 3.
//
// Calls: decree_holiday, national_holiday, one_off_holiday,
//        is_substitute_holiday, is_sandwiched_holiday
//        (substitute_and_sandwiched.cpp), civil::to_jdn, civil::from_jdn.
#include "current/current.h"
#include "current/holiday_rules.h"

namespace zarimek::current {

const char* holiday_by_law(int yyyy, int mm, int dd, int vernal_day, int autumnal_day) {
    if (yyyy < law::kFirstDecreeYear || yyyy > law::kLastYearOfLaw || mm < 1 || mm > 12 || dd < 1 ||
        dd > 31) {
        return nullptr;
    }
    if (law::before_law(yyyy, mm, dd)) {
        if (const char* name = law::decree_holiday(yyyy, mm, dd, vernal_day, autumnal_day)) {
            return name;
        }
        const law::one_off_day* day = law::one_off_holiday(yyyy, mm, dd);
        return day != nullptr ? day->name : nullptr;
    }
    if (const char* name = law::national_holiday(yyyy, mm, dd, vernal_day, autumnal_day)) {
        return name;
    }
    if (const law::one_off_day* day = law::one_off_holiday(yyyy, mm, dd)) {
        return day->name;
    }
    // Both rules of article 3 want a 国民の祝日 the day before; most days
    // end here, without the day-number walks of the rules.
    const civil::date before =
        dd > 1 ? civil::date{yyyy, mm, dd - 1} : civil::from_jdn(civil::to_jdn({yyyy, mm, dd}) - 1);
    if (law::national_holiday(before.year, before.month, before.day, vernal_day, autumnal_day) ==
        nullptr) {
        return nullptr;
    }
    const std::int32_t jdn = civil::to_jdn({yyyy, mm, dd});
    if (law::is_substitute_holiday(jdn, vernal_day, autumnal_day)) {
        return "振替休日";
    }
    if (law::is_sandwiched_holiday(jdn, vernal_day, autumnal_day)) {
        return "国民の休日";
    }
    return nullptr;
}

} // namespace zarimek::current
