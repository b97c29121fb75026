// month_page.h -- the printed month of the print library (print/print.h)
// filled from the days of a rule set.
#pragma once

#include "almanac_kinds.h"
#include "request.h"

#include "month/rules.h"
#include "print/print.h"
#include "sky/sky.h"

#include <string>

namespace zarimek::cal {

struct page_request {
    kind_set kinds = current::default_kinds(); // the almanac's kinds in the cells
    bool monday = false;                       // weeks from Monday
    bool fill = false;                 // the neighbouring months' days in the empty cells, greyed
    std::string foot;                  // the line at the foot of every page
    const sky::place* place = nullptr; // where the kinds over a place (sun, moonrise) are
};

// The page of the month by the rule set.  With a place and a kind over a
// place asked for, the month's sky is reckoned for the cells (a short line
// "日の出 6:51 日の入 16:38" in a smaller type) and the subtitle ends with
// the place's name.
print::printed_month month_page(const rule_set& rules, year_month ym, const page_request& request);

// The old-calendar date as a cell prints it: the 1st of a lunisolar month
// as its month ("旧11月", "旧閏5月"), other days as month/day ("旧11/8",
// "旧閏5/8"); "" for an undated day (month 0).
std::string lunisolar_text(int month, int day, bool leap);

} // namespace zarimek::cal
