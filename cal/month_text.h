// month_text.h -- both calendars of a month as text for the terminal.
#pragma once

#include "almanac_kinds.h"

#include "month/day_record.h"
#include "month/rules.h"
#include "sky/sky.h"

#include <string>

namespace zarimek::cal {

// Fills both calendars from the month's records (ym2days by `rules`, with
// the almanac under rules that have one) and lays them out one under the other,
// seven columns Sunday first, the day label above its rokuyo name or its
// lunisolar day.  With `colour`, Sundays and holidays are red and Saturdays
// blue (ANSI escapes), and the label of day `today` (0: none) is in reverse
// video.  When the rules know the names of holidays, those of the month
// follow, after a blank line, one a line ("5月3日 憲法記念日").
//
// Under rules with an almanac the first title also names the era year and
// the year's sign ("六曜  2026年１２月  令和8年 丙午"; both era years when
// the era or its year changes within the month), and the almanac of the
// kinds in `kinds` (rows of the table of kinds, current/almanac_kinds.h)
// follows, after a blank line, one
// line a day that has any: "12月22日 冬至 05:50、…".
// With a place (the kinds sun or moonrise shown, their times filled into
// the records: sky_days.h) the first title ends with its name ("  東京").
// With `monday` the weeks run from Monday: the heads, the days and their
// colours move a column, Sunday last.
std::string month_text(const rule_set& rules, const month_record& days, bool colour, int today = 0,
                       kind_set kinds = 0,
                       std::span<const current::almanac_kind> table = current::almanac_kinds(),
                       const sky::place* place = nullptr, bool monday = false);

} // namespace zarimek::cal
