// almanac_of -- the almanac of a JST day under the current rules.
//
//   jdn      a JST day (Julian Day Number)
//   returns  every field of day_almanac (almanac.h), or nullopt outside
//            1870-01-01 .. 2100-12-31
//
// Each field is its rule's (almanac_rules.h); the old-calendar month and
// day the 不成就日, the 二十七宿, the old calendar's days and the 潮 need
// come from the month list of the lunisolar date.
// A handful of binary searches in the compiled table, no allocation.
//
// Calls: table_months, month_of_day (number_lunations.cpp), civil::to_jdn,
//        civil::from_jdn, and the rules of almanac_rules.h: sekki_of,
//        setsugetsu_of, zassetsu_of, doyo_of, day_kanshi, year_kanshi_of,
//        moon_age_tenths_of, moon_phase_of, era_year_of, senjitsu_of,
//        choku_of, kou_of, kyusei_year_of, kyusei_month_of, kyusei_day_of,
//        shuku28_of, shuku27_of, gedan_of, old_calendar_days_of, gyoji_of,
//        tide_of.
#include "current/almanac_rules.h"
#include "current/month_rule.h"

namespace zarimek::current {

std::optional<day_almanac> almanac_of(std::int32_t jdn) {
    static const std::int32_t first = civil::to_jdn({kFirstYear, 1, 1});
    static const std::int32_t last = civil::to_jdn({kLastYear, 12, 31});
    if (jdn < first || jdn > last) {
        return std::nullopt;
    }
    day_almanac a;
    a.kanshi = day_kanshi(jdn);
    const civil::date date = civil::from_jdn(jdn);
    a.year_kanshi = year_kanshi_of(date.year);
    const era_year e = era_year_of(jdn);
    a.era = e.era;
    a.era_year = e.year;
    a.setsugetsu = setsugetsu_of(jdn);
    const sekki_of_day s = sekki_of(jdn);
    a.sekki = s.sekki;
    a.sekki_minute = s.minute;
    a.zassetsu = zassetsu_of(jdn);
    const doyo_of_day d = doyo_of(jdn);
    a.doyo = d.doyo;
    a.ushi = d.ushi;
    a.moon_age_tenths = moon_age_tenths_of(jdn);
    const phase_of_day p = moon_phase_of(jdn);
    a.moon_phase = p.phase;
    a.moon_phase_minute = p.minute;
    const lunar_month* month = month_of_day(table_months(), jdn);
    const int lunisolar_month = month == nullptr ? 0 : month->mm;
    const int lunisolar_day = month == nullptr ? 0 : jdn - month->first_day + 1;
    a.senjitsu = senjitsu_of(a.kanshi, a.setsugetsu, lunisolar_month, lunisolar_day);
    a.choku = choku_of(a.kanshi, a.setsugetsu);
    const kou_of_day k = kou_of(jdn);
    a.kou = k.kou;
    a.kou_begins = k.begins;
    a.kyusei_year = kyusei_year_of(date.year, date.month, a.setsugetsu);
    a.kyusei_month = kyusei_month_of(a.kyusei_year, a.setsugetsu);
    const kyusei_of_day star = kyusei_day_of(jdn);
    a.kyusei_day = star.star;
    a.kyusei_yoton = star.yoton;
    a.shuku28 = shuku28_of(jdn);
    a.shuku27 = shuku27_of(lunisolar_month, lunisolar_day);
    a.gedan = gedan_of(a.kanshi);
    const bool leap = month != nullptr && month->uruu == 'Y';
    a.events =
        static_cast<std::uint16_t>(old_calendar_days_of(jdn, lunisolar_month, leap, lunisolar_day) |
                                   gyoji_of(date.month, date.day));
    a.tide = tide_of(lunisolar_day);
    return a;
}

} // namespace zarimek::current
