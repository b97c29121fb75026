// holiday_rules.h -- the pieces of the holiday law that holiday_by_law puts
// together; internal to current/.
//
// Up to 1948-07-19 the days off were the 祝祭日 of the decrees of 1873-1927
// (decree_holiday.cpp) and single days named by decrees of their own
// (one_off_holiday.cpp).  From 1948-07-20, article 2 of 国民の祝日に関する
// 法律 (1948, law no. 178) names the 国民の祝日 (national_holiday.cpp);
// article 3 makes them rest days and adds the substitute holiday and the
// day sandwiched between two of them (substitute_and_sandwiched.cpp);
// separate laws made six single days rest days, two of which count as
// 国民の祝日 for article 3 (one_off_holiday.cpp).
//
// Every function takes the days of March and September of the year's
// equinoxes, as holiday_by_law does, and returns a UTF-8 name or nullptr.
#pragma once

#include <cstdint>

namespace zarimek::current::law {

// The first day of the first decree on the days off: 1873-10-14.
inline constexpr int kFirstDecreeYear = 1873, kFirstDecreeMonth = 10, kFirstDecreeDay = 14;
// The first day of the law: 1948-07-20.
inline constexpr int kLawYear = 1948, kLawMonth = 7, kLawDay = 20;

// Whether the date lies before the law's first day.
constexpr bool before_law(int yyyy, int mm, int dd) {
    return yyyy < kLawYear ||
           (yyyy == kLawYear && (mm < kLawMonth || (mm == kLawMonth && dd < kLawDay)));
}
// The law as it stands holds up to this year; later years have no holidays
// (which also keeps every day number in range).
inline constexpr int kLastYearOfLaw = 9999;

// A rest day made by a law of its own.
struct one_off_day {
    std::int16_t yyyy;
    std::int8_t mm;
    std::int8_t dd;
    bool counts_as_national; // a 国民の祝日 for the substitute and sandwich rules
    const char* name;
};

// The 国民の祝日 of the date by the article 2 in force that day, or one of
// the single days the law deems a 国民の祝日; nullptr for any other date and
// every date before 1948-07-20.
const char* national_holiday(int yyyy, int mm, int dd, int vernal_day, int autumnal_day);

// The 祝祭日 of the date by the decree in force that day; nullptr for any
// other date and every date before 1873-10-14 or from 1948-07-20 on.
const char* decree_holiday(int yyyy, int mm, int dd, int vernal_day, int autumnal_day);
// Whether that day off is a 祭日 (a rite) rather than a 祝日.
bool decree_rite(int yyyy, int mm, int dd, int vernal_day, int autumnal_day);

// The single rest day of the date made by a law or decree of its own, or
// nullptr.
const one_off_day* one_off_holiday(int yyyy, int mm, int dd);

// Article 3 (2): the date is the substitute holiday of a 国民の祝日 that fell
// on a Sunday (from 1973-04-12).  The date itself must be no 国民の祝日.
bool is_substitute_holiday(std::int32_t jdn, int vernal_day, int autumnal_day);

// Article 3 (3): the date lies between two 国民の祝日 and is rest day by
// that (from 1985-12-27).  The date itself must be no 国民の祝日 and no
// substitute holiday.
bool is_sandwiched_holiday(std::int32_t jdn, int vernal_day, int autumnal_day);

} // namespace zarimek::current::law
