// almanac_rules.h -- the rules of the almanac one by one (a file each), and
// the lookups in the compiled table they share (event_lookup.cpp).
// almanac_of (almanac_of.cpp) puts them together.
#pragma once

#include "current/almanac.h"

#include <cstdint>

namespace zarimek::current {

// --- lookups in the table (event_lookup.cpp) -------------------------------------

// The Sun's event on a JST day, or nullptr (two events are at least 2 deg,
// nearly two days, apart, so a day holds at most one).
const sun_event* sun_event_on(std::int32_t jdn);
// The latest Sun's event whose day is on or before jdn and whose longitude
// is one of the kind wanted, or nullptr.
const sun_event* last_sun_event_by(std::int32_t jdn, bool (*wanted)(int longitude));
// The Moon's phase on a JST day, or nullptr (phases are 6 days apart).
const moon_event* moon_event_on(std::int32_t jdn);
// The latest new moon at or before an instant, or nullptr.
const moon_event* last_new_moon_by(jst_instant at);

// A time of the table shown to the minute: seconds after midnight rounded
// to the nearest minute, 0..1439 (a time from 23:59:30 on shows 23:59, so
// that it stays on the day that holds the instant).
int minute_of(std::int32_t second);

// A bit of a set when the condition holds, else none.
inline unsigned bit_if(bool condition, unsigned bit) {
    return condition ? bit : 0u;
}

// --- the rules ---------------------------------------------------------------------

// The day's sexagenary sign, 0 = 甲子 (kanshi.cpp); its stem (0 甲 .. 9 癸)
// and branch (0 子 .. 11 亥).
int day_kanshi(std::int32_t jdn);
inline int stem_of(int kanshi) {
    return kanshi % 10;
}
inline int branch_of(int kanshi) {
    return kanshi % 12;
}
// The Gregorian year's sign (kanshi.cpp).
int year_kanshi_of(int yyyy);

// The era and the year in it (era_year.cpp); era -1 before 1870.
struct era_year {
    int era = -1;
    int year = 0;
};
era_year era_year_of(std::int32_t jdn);

// The solar month 1..12 of a day, 1 from 立春 (solar_month.cpp); 0 when
// the table holds no 節 before it.
int setsugetsu_of(std::int32_t jdn);

// The term of a day: longitude / 15 and its minute, or {-1, -1} (sekki.cpp).
struct sekki_of_day {
    int sekki = -1;
    int minute = -1;
};
sekki_of_day sekki_of(std::int32_t jdn);

// The zassetsu bits of a day (zassetsu.cpp); the 社日 of an equinox.
std::uint16_t zassetsu_of(std::int32_t jdn);
std::int32_t shanichi_of(const sun_event& equinox);

// The doyo of a day (0 none, 1 春 .. 4 冬) and the number of its 丑 day
// (doyo.cpp).
struct doyo_of_day {
    int doyo = 0;
    int ushi = 0;
};
doyo_of_day doyo_of(std::int32_t jdn);

// The moon's age at 12:00 JST in tenths of a day, and the day's phase
// (moon.cpp).
int moon_age_tenths_of(std::int32_t jdn);
struct phase_of_day {
    int phase = -1;
    int minute = -1;
};
phase_of_day moon_phase_of(std::int32_t jdn);

// The senjitsu bits of a day, from its sign, solar month and old-calendar
// month and day (senjitsu.cpp).
std::uint8_t senjitsu_of(int kanshi, int setsugetsu, int lunisolar_month, int lunisolar_day);

// The 十二直 of a day from its sign and solar month (choku.cpp).
int choku_of(int kanshi, int setsugetsu);

// The 候 a day lies in, 0 = 東風解凍 (315 deg) .. 71, and whether it begins
// that day (kou.cpp); {-1, false} when the table holds no 5 deg event
// before it.
struct kou_of_day {
    int kou = -1;
    bool begins = false;
};
kou_of_day kou_of(std::int32_t jdn);

// The 九星 of the year and of the solar month of a day, 1..9, from its
// Gregorian date and solar month (kyusei.cpp): the year is the 立春 year,
// so January and February before 立春 (solar months 11 and 12) belong to
// the year before.
int kyusei_year_of(int yyyy, int mm, int setsugetsu);
int kyusei_month_of(int year_star, int setsugetsu);

// The 九星 of a day, 1..9, and whether it counts up (陽遁) (kyusei_day.cpp);
// {0, false} when the table lacks the solstices it needs.
struct kyusei_of_day {
    int star = 0;
    bool yoton = false;
};
kyusei_of_day kyusei_day_of(std::int32_t jdn);

// The 二十八宿 of a day (JDN + 11) mod 28, and the 二十七宿 of an
// old-calendar month (1..12, a leap month as its number) and day, or -1
// (shuku.cpp).
int shuku28_of(std::int32_t jdn);
int shuku27_of(int lunisolar_month, int lunisolar_day);

// The 下段 days (gedan_bit) of a day's sign (gedan.cpp).
std::uint8_t gedan_of(int kanshi);

// The old calendar's days (旧正月, 十五夜, 十三夜, 伝統的七夕) of a day from
// its old-calendar month, leap flag and day (old_calendar_days.cpp), and the
// year's 行事 of a Gregorian date (gyoji.cpp): event_bit sets.
std::uint16_t old_calendar_days_of(std::int32_t jdn, int lunisolar_month, bool leap,
                                   int lunisolar_day);
std::uint16_t gyoji_of(int mm, int dd);

// The 潮 of a day from its lunisolar day 1..30, or -1 (tide.cpp).
int tide_of(int lunisolar_day);

} // namespace zarimek::current
