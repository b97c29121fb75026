// era_year_of, era_name -- the era year (和暦) of a day.
//
//   jdn      a JST day (Julian Day Number), 1870-01-01 or later
//   era      0 明治, 1 大正, 2 昭和, 3 平成, 4 令和
//   returns  the era and its year (1 = 元年; era -1 before 1870); the era's
//            UTF-8 name ("" out of range)
//
// An era begins on its day: 明治 from 1868-01-25, 大正 from 1912-07-30,
// 昭和 from 1926-12-25, 平成 from 1989-01-08, 令和 from 2019-05-01, and the
// first calendar year of an era is its year 1 (1912-07-29 明治45年,
// 1912-07-30 大正元年, 1989-01-07 昭和64年), so from 1873 the era year is
// the Gregorian year less the one before the era's first.  Before the
// Gregorian calendar (明治6年 = 1873) a 明治 year began on the old
// calendar's first day: 明治3年 on 1870-02-01, 4年 on 1871-02-19, 5年 on
// 1872-02-09 (明治5年 ended with 1872-12-31), so 1870-01-01 is 明治2年.
//
// Calls: civil::to_jdn, civil::from_jdn (civil/).
#include "current/almanac_rules.h"

#include "current/current.h"

#include <array>

namespace zarimek::current {
namespace {

struct era_start {
    int yyyy, mm, dd;
};
constexpr std::array<era_start, 5> kEras = {{
    {1868, 1, 25},
    {1912, 7, 30},
    {1926, 12, 25},
    {1989, 1, 8},
    {2019, 5, 1},
}};

// The first days of 明治3年, 4年 and 5年.
constexpr std::array<era_start, 3> kOldMeijiYears = {{{1870, 2, 1}, {1871, 2, 19}, {1872, 2, 9}}};

} // namespace

era_year era_year_of(std::int32_t jdn) {
    const civil::date d = civil::from_jdn(jdn);
    if (d.year < 1870) {
        return {};
    }
    if (d.year < 1873) {
        int year = 2;
        for (const era_start& s : kOldMeijiYears) {
            year += jdn >= civil::to_jdn({s.yyyy, s.mm, s.dd}) ? 1 : 0;
        }
        return {0, year};
    }
    int era = 0;
    for (int i = 1; i < static_cast<int>(kEras.size()); ++i) {
        const era_start& s = kEras[static_cast<std::size_t>(i)];
        if (jdn >= civil::to_jdn({s.yyyy, s.mm, s.dd})) {
            era = i;
        }
    }
    return {era, d.year - kEras[static_cast<std::size_t>(era)].yyyy + 1};
}

const char* era_name(int era) {
    static constexpr std::array<const char*, 5> kNames = {"明治", "大正", "昭和", "平成", "令和"};
    return era >= 0 && era < 5 ? kNames[static_cast<std::size_t>(era)] : "";
}

} // namespace zarimek::current
