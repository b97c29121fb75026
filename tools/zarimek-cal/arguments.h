// arguments.h -- the command line of zarimek-cal.
#pragma once

#include "almanac_kinds.h"

#include <optional>
#include <string>
#include <vector>

namespace zarimek::cal {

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

enum class output_form { text, json, ics, pdf, svg, png };
enum class colour_choice { automatic, always, never };

// What the positional arguments ask for.
enum class span {
    current_month, // nothing given
    month,         // YEAR MONTH
    year,          // YEAR: the twelve months
    range,         // --json YEAR MONTH YEAR2 MONTH2, --ics FROM [TO]
};

// The options of the printed forms (--pdf, --svg, --png).
struct print_request {
    std::optional<std::string> output; // -o: a file, a name pattern or a folder
    std::string paper = "a4";          // a4, a3 or letter
    bool portrait = false;
    bool monday = false; // weeks from Monday
    bool fill = false;   // the neighbouring months' days, greyed
    int dpi = 150;       // PNG
    std::string given;   // the first print option given, for the error without a print form
};

inline bool is_print(output_form form) {
    return form == output_form::pdf || form == output_form::svg || form == output_form::png;
}

// A print option at args[at] into `print` (moving `at` past its value):
// 1 taken, 0 not a print option, -1 a bad one (with the error).
int take_print_option(const std::vector<std::string>& args, std::size_t& at, print_request& print,
                      std::string& error);

struct request {
    bool help = false;
    bool version = false;
    output_form form = output_form::text;
    colour_choice colour = colour_choice::automatic;
    bool three = false;               // -3: the month before and after too
    bool one = false;                 // -1 given (one month, the default)
    std::optional<std::string> rules; // the value of --rules, when given
    std::optional<unsigned> with;     // --with=LIST: almanac_kind bits, when given
    span asked = span::current_month;
    year_month first; // unset for span::current_month
    year_month last;  // == first unless a range or a year
    print_request print;
};

// The parsed request, or the one-line error naming the bad argument and,
// when the month and the year look swapped (cal's order, MONTH YEAR), the
// command line that was probably meant ("did you mean: zarimek-cal 2026 12").
struct parse_result {
    std::optional<request> ok;
    std::string error;
    std::string hint;
};

parse_result parse_arguments(const std::vector<std::string>& args);

inline constexpr const char* usage_line =
    "usage: zarimek-cal [OPTIONS] [YEAR [MONTH]] | --json YEAR [MONTH [YEAR2 MONTH2]] | "
    "--ics FROM [TO] | --pdf|--svg|--png FROM [TO] -o FILE";

// The --help text, ending with a line end.
inline constexpr const char* help_text =
    "usage: zarimek-cal [OPTIONS] [YEAR [MONTH]]   (YEAR MONTH also as YEAR-MONTH)\n"
    "       zarimek-cal --json YEAR [MONTH [YEAR2 MONTH2]]\n"
    "       zarimek-cal --ics FROM [TO]     (FROM, TO: YEAR or YEAR-MONTH)\n"
    "       zarimek-cal --pdf|--svg|--png FROM [TO] -o FILE\n"
    "The rokuyo and old-calendar month calendars of ZARIMEK: a month (the current one\n"
    "by default), a whole year, one JSON line per month, an iCalendar file, or pages\n"
    "to print.\n"
    "  -1, -3             one month (the default), or the months before and after too\n"
    "  --json             one JSON line per month\n"
    "  --ics              an iCalendar (RFC 5545) calendar of every day and holiday\n"
    "  --pdf|--svg|--png  pages to print, a month a page; -o FILE.pdf, or for SVG and PNG\n"
    "                     (a file a month) -o a folder or a name with %Y and %m\n"
    "  --paper=SIZE       a4 (default), a3 or letter; --portrait, --monday, --fill (the\n"
    "                     days around the month, grey); --dpi=N of PNG (150, 50-1200)\n"
    "  --rules=RULES      current (the default here: every day 1870-2100, holidays by\n"
    "                     the law of each date) or classic (the program's own, 1870-2020)\n"
    "  --with=LIST        the almanac (current rules) below a month, on a page and in\n"
    "                     --ics: of sekki,zassetsu,moon,senjitsu,choku, all or none\n"
    "                     (default sekki,zassetsu,moon; for --ics none)\n"
    "  --color=WHEN       auto (default: on a terminal), always or never\n"
    "  --help, --version  this text, the version\n"
    "  --                 ends the options\n"
    "Environment: ZARIMEK_RULES (as --rules; the flag wins), NO_COLOR (set and not empty:\n"
    "no colour in auto), TERM (dumb: no colour in auto), COLUMNS (terminal width),\n"
    "ZARIMEK_TODAY=YYYY-MM-DD (the day taken as today), SOURCE_DATE_EPOCH (DTSTAMP, PDF date),\n"
    "LC_ALL, LC_CTYPE, LANG (the character set of the text: UTF-8, EUC-JP or Shift_JIS).\n"
    "Exit status: 0 done, 1 no new-moon table or a failed write, 2 bad arguments.\n";

} // namespace zarimek::cal
