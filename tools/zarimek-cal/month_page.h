// month_page.h -- the printed month of the print library (print/print.h)
// filled from the days of the active rules.
#pragma once

#include "arguments.h"

#include "current/almanac.h"
#include "print/print.h"

#include <string>

namespace zarimek::cal {

// The kinds of the almanac's lines a cell shows (as --with chooses them for
// the text view): the term with its time, the zassetsu (and the doyo's ox
// days), the moon's phase, the senjitsu, the 十二直.
struct almanac_kinds {
    bool sekki = true;
    bool zassetsu = true;
    bool moon = true;
    bool senjitsu = false;
    bool choku = false;
};

struct page_request {
    almanac_kinds with;
    bool monday = false; // weeks from Monday
    bool fill = false;   // the neighbouring months' days in the empty cells, greyed
    std::string foot;    // the line at the foot of every page
};

// The page of the month.
print::printed_month month_page(year_month ym, const page_request& request);

// The old-calendar date as a cell prints it: the 1st of a lunisolar month
// as its month ("旧11月", "旧閏5月"), other days as month/day ("旧11/8",
// "旧閏5/8"); "" for an undated day (month 0).
std::string lunisolar_text(int month, int day, bool leap);

// The era year as the title prints it: "令和8年", "大正元年".
std::string era_year_text(const current::day_almanac& almanac);

} // namespace zarimek::cal
