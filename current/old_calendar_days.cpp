// old_calendar_days_of -- the days of the old calendar people still keep.
//
//   jdn              a JST day (Julian Day Number)
//   lunisolar_month  its old-calendar month 1..12 (0 when unknown)
//   leap             the month is a leap month
//   lunisolar_day    its old-calendar day 1..30
//   returns          the day's event_bit set of 旧正月, 十五夜, 十三夜 and
//                    伝統的七夕
//
//   旧正月      the 1st of month 1;
//   十五夜      the 15th of month 8;
//   十三夜      the 13th of month 9, each in the regular month only (a leap
//               8th month, as in 1900, 1957 or 2052, has no 十五夜);
//   伝統的七夕  the national observatory's rule: the new-moon day on or
//               before the day of 処暑 (150 deg) and nearest to it is day
//               1, and 伝統的七夕 is day 7 (2026-08-19, 2027-08-08,
//               2033-08-01).  It falls between 31 July and 30 August.
//
// Calls: last_sun_event_by, last_new_moon_by (event_lookup.cpp),
//        civil::from_jdn.
#include "current/almanac_rules.h"

#include "current/current.h"

namespace zarimek::current {
namespace {

bool is_dentoteki_tanabata(std::int32_t jdn) {
    const civil::date d = civil::from_jdn(jdn);
    if (d.month != 7 && d.month != 8) {
        return false;
    }
    // That year's 処暑 lies within 30 days after the day (or before it).
    const sun_event* shosho = last_sun_event_by(jdn + 30, [](int lon) { return lon == 150; });
    if (shosho == nullptr) {
        return false;
    }
    const moon_event* new_moon = last_new_moon_by({shosho->at.jdn, 86399});
    return new_moon != nullptr && new_moon->at.jdn + 6 == jdn;
}

} // namespace

std::uint16_t old_calendar_days_of(std::int32_t jdn, int lunisolar_month, bool leap,
                                   int lunisolar_day) {
    unsigned bits = 0;
    if (!leap) {
        bits |= bit_if(lunisolar_month == 1 && lunisolar_day == 1, kyu_shogatsu);
        bits |= bit_if(lunisolar_month == 8 && lunisolar_day == 15, jugoya);
        bits |= bit_if(lunisolar_month == 9 && lunisolar_day == 13, jusanya);
    }
    bits |= bit_if(is_dentoteki_tanabata(jdn), dentoteki_tanabata);
    return static_cast<std::uint16_t>(bits);
}

} // namespace zarimek::current
