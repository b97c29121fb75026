// request.h -- what a command line of zarimek-cal asks for: the form, the
// months, the options of the form; and the months it counts in.  Read from
// the arguments (arguments.h) by the table of options (options.h).
#pragma once

#include "almanac_kinds.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zarimek::cal {

// A month of the Gregorian calendar: year 1..9999, month 1..12.
struct year_month {
    int year = 0;
    int month = 0;
};

inline bool operator<(year_month a, year_month b) {
    return a.year != b.year ? a.year < b.year : a.month < b.month;
}
inline bool operator==(year_month a, year_month b) {
    return a.year == b.year && a.month == b.month;
}

// The month after and the month before (across the year's end).
constexpr year_month next(year_month ym) {
    return ym.month == 12 ? year_month{ym.year + 1, 1} : year_month{ym.year, ym.month + 1};
}
constexpr year_month previous(year_month ym) {
    return ym.month == 1 ? year_month{ym.year - 1, 12} : year_month{ym.year, ym.month - 1};
}

// The form a flag chose (the month view without one); its row in the table
// of forms (output_forms.h) says what goes with it.
enum class output_form { text, json, ics, pdf, svg, png };
enum class colour_choice { automatic, always, never };

// What the positional arguments ask for.
enum class span {
    current_month, // nothing given
    month,         // YEAR MONTH
    year,          // YEAR: the twelve months
    range,         // FROM [TO] of --json, --ics and the pages; the months of -3, -A, -B, -n
};

// The options of the printed forms (--pdf, --svg, --png).
struct print_request {
    std::optional<std::string> output; // -o: a file, a name pattern or a folder
    std::string paper = "a4";          // a4, a3 or letter
    bool portrait = false;
    bool fill = false;                // the neighbouring months' days, greyed
    int dpi = 150;                    // PNG
    bool force = false;               // --force: replace a file the user could not write to
    bool allow_missing_fonts = false; // --allow-missing-fonts: boxes rather than no pages
    std::string given; // the first print option given, for the error without a print form
    bool named_by_default = false; // no -o: the name of page_names.h, said when written
};

// What an iCalendar file holds (--ics, --only, --with, --timed): the day
// events of the rokuyo, the holidays, the almanac's kinds, and whether the
// timed ones (the terms, the phases) are events at their instant rather
// than all-day.
struct ics_selection {
    bool rokuyo = true;
    bool holiday = true;
    kind_set kinds = 0;
    bool timed = false;
};

// --find EXPR [FROM [TO]] and the one day of --today, --date and --format.
struct days_request {
    std::optional<std::string> find;   // the expression
    std::vector<std::string> bounds;   // FROM [TO], read once today is known
    std::optional<std::size_t> first;  // --first N
    bool today = false;                // --today
    std::optional<std::string> date;   // --date=YYYY-MM-DD, a real day
    std::optional<std::string> format; // --format=FMT
    std::optional<ics_selection> only; // --only=KINDS
    bool timed = false;                // --timed
    // Whether the line asks for one day (--today, --date or --format).
    bool one_day() const { return today || date || format; }
};

struct request {
    bool help = false;
    bool version = false;
    output_form form = output_form::text;
    colour_choice colour = colour_choice::automatic;
    bool three = false; // -3: the month before and after too
    bool one = false;   // -1 given (one month, the default)
    // cal's: -B N and -A N months before and after (-3: one each), -n N
    // months from the first (0: not given), -y this year, -m MONTH of this
    // year (0: not given); -M/--monday weeks from Monday (-s: Sunday).
    int before = 0;
    int after = 0;
    int count = 0;
    bool this_year = false;
    int month_of_year = 0;
    bool monday = false;
    std::string monday_given; // -M or --monday, when given, for the error where it means nothing
    // A lone 1-12 read as a year, as cal reads it: the month it might have
    // meant, for the hint (0: none).
    int lone_number = 0;
    std::optional<std::string> rules; // the value of --rules, when given
    std::optional<kind_set> with;     // --with=LIST: rows of the table of kinds, when given
    std::optional<std::string> place; // --place=PLACE, as written (sky::place_of reads it)
    bool list_places = false;         // --places: list the known places
    span asked = span::current_month;
    year_month first; // unset for span::current_month
    year_month last;  // == first unless a range or a year
    print_request print;
    days_request days;
};

} // namespace zarimek::cal
