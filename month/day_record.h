// day_record.h -- one day of a Gregorian month as a rule set sees it:
// its weekday, lunisolar date, rokuyo, holiday (its name and what the law
// calls it) and (under rules that have one) its almanac.  Every view of a day reads this record:
// the two fills (ym2rcal, ym2kcal), and the terminal views, the JSON lines and the iCalendar export
// of zarimek-cal.
//
// The records of a month are built in one place, ym2days, with the
// conversion cadence of the fills: the lunisolar date is converted on the
// 1st, on the day after an undated day and on every day whose running
// lunisolar day, counted on by one from the day before, passes 27; in
// between it is counted.  So the classic table d.dat is read only around
// the end of each lunar month, as the program has always read it.
// The holiday's name and the almanac's names are UTF-8, as current/ keeps
// them; the fills' models (month.h) keep the program's Shift-JIS.
// Names: docs/names.md
#pragma once

#include "current/almanac.h"
#include "current/current.h"
#include "month/month.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace zarimek {

struct rule_set;

struct day_record {
    int yyyy = 0;
    int mm = 0;
    int dd = 0;
    int weekday = 0;     // 0 = Sunday .. 6 = Saturday (ad2youbi of the day)
    bool dated = false;  // the rules give the day a lunisolar date
    int lunar_month = 0; // 1..12 when dated
    int lunar_day = 0;   // 1..31 when dated
    bool leap = false;   // in a leap month (when dated)
    int rokuyo = -1;     // 0..5, rno2name's number (month + day - 1) mod 6, when dated
    bool holiday = false;
    const char* holiday_name = nullptr; // UTF-8; nullptr when none or the rules know no names
    current::holiday_kind holiday_kind = current::holiday_kind::none; // 祝日, 祭日 or 休日
    bool holiday_foreseen = false; // the holiday is reckoned ahead of its announcement
    // The almanac of the day, under rules that have one (the current rules)
    // and within its years; else empty.
    std::optional<current::day_almanac> almanac;
};

// The days of a month, days[0] the 1st; `length` is 0 for a month outside
// 1..12.  A range-for walks the month's days.
struct month_record {
    int yyyy = 0;
    int mm = 0;
    int length = 0;
    std::array<day_record, 31> days{};

    const day_record* begin() const { return days.data(); }
    const day_record* end() const { return days.data() + length; }
};

// ym2days (year-month to days): the records of a month by the rule set
// (month/rules.h).  Without `with_almanac` the almanac is left empty (the
// fills show none of it).
month_record ym2days(const rule_set& rules, int yyyy, int mm, bool with_almanac = true);

// An era year of the almanac: era 0 明治 .. 4 令和 (current::era_name),
// year 1 the era's first (元年).
struct era_year {
    int era = 0;
    int year = 0;
    friend bool operator==(const era_year&, const era_year&) = default;
};

// The era years of a month's days that have an almanac, in order, each
// once: one for most months, two when an era or its year begins within the
// month (January 1989: 昭和64年, 平成元年); none without an almanac.  The
// heading of each view of a month names them (era_years.cpp).
std::vector<era_year> era_years_of(const month_record& days);

// The two fills (month.h) from a month's records already built, for a view
// that reads the records too and so builds them once: the models are those
// of ym2rcal(rules, days.yyyy, days.mm) and ym2kcal(rules, days.yyyy,
// days.mm), `days` being ym2days(rules, ...) of that month (with or
// without the almanac).
rokuyo_calendar ym2rcal(const month_record& days);
kyureki_calendar ym2kcal(const rule_set& rules, const month_record& days);

} // namespace zarimek
