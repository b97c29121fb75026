// rules.h -- the rule set a run follows: the one seam through which the
// fills ask for a day's lunisolar date and whether it is a public holiday.
//
//   classic  the program's own: adto9rek over the new-moon table d.dat
//            (1870..2020), the fixed holiday table ad2syuku, date entry
//            612..2019, no almanac.  The default.
//   current  every day 1870..2100 by the modern month rule over a compiled
//            table, holidays by the law in force on each date, date entry
//            1870..2100 (current/current.h), the almanac of every day
//            (current/almanac.h).
//
// Callers ask the rule set what it can do (reads_table, the dated years,
// almanac) rather than its name.
//
// The rule set is chosen once at start-up (--rules=NAME or ZARIMEK_RULES)
// and then handed, as a const rule_set&, to everything that asks a day of
// it (ym2days, the fills, the views); nothing stores it but the program
// that chose it.
#pragma once

#include "calendar/calendar.h"
#include "current/almanac.h"
#include "current/current.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarimek {

struct rule_set {
    std::string_view name; // "classic" or "current"
    // The lunisolar date of a day (mm = dd = 0: the rules cannot date it).
    qreki_parameter (*lunisolar)(time_parameter ad_tbl);
    // 1 when the day is a public holiday, else 0.
    int (*holiday)(time_parameter ad_tbl);
    // The holiday's name (UTF-8), or nullptr when the day is none or the
    // rules know no names.
    const char* (*holiday_name)(time_parameter ad_tbl);
    // What the law calls the day's holiday (祝日, 祭日 or 休日), or none when
    // the day is none or the rules know no names.
    current::holiday_kind (*holiday_kind)(time_parameter ad_tbl);
    // Whether the day's holiday is foreseen rather than announced (its day
    // reckoned ahead of the gazette), or nullptr when the rules foresee none.
    bool (*holiday_foreseen)(time_parameter ad_tbl);
    // The almanac of a day (a Julian Day Number), or nullptr when the rules
    // have none.
    std::optional<current::day_almanac> (*almanac)(std::int32_t jdn);
    // The years the date entry admits.
    int first_year;
    int last_year;
    // The years whose days the rules date (the classic table's first and
    // last years are dated only in part).
    int dated_first_year;
    int dated_last_year;
    // True when the lunisolar dates are read from the new-moon table d.dat,
    // which must then be found; a conversion reads the table up to two
    // months either side of its day.
    bool reads_table;
};

const rule_set& classic_rules();
const rule_set& current_rules();

// The rule set of a name, or nullptr for anything but "classic" and "current".
const rule_set* rules_named(std::string_view name);

// The choice of a command line and its environment: the value of a
// --rules=NAME flag when one was given, else ZARIMEK_RULES when set and not
// empty, else the program's default (`fallback`: classic for the window,
// current for the terminal calendar).  A bad value leaves rules null and says why in one
// line naming the two values (without the program's name).
struct rules_choice {
    const rule_set* rules = nullptr;
    std::string error;
    // With an error, the setting refused ("--rules=x", "ZARIMEK_RULES=x"),
    // for a message of the caller's own words.
    std::string refused;
    // True when neither the flag nor the variable chose: the default.
    bool by_default = false;
};
rules_choice choose_rules(std::optional<std::string_view> flag_value, const char* env_value,
                          const rule_set& fallback = classic_rules());

} // namespace zarimek
