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

enum class output_form { text, json, ics };
enum class colour_choice { automatic, always, never };

// What the positional arguments ask for.
enum class span {
    current_month, // nothing given
    month,         // YEAR MONTH
    year,          // YEAR: the twelve months
    range,         // --json YEAR MONTH YEAR2 MONTH2, --ics FROM [TO]
};

struct request {
    bool help = false;
    bool version = false;
    output_form form = output_form::text;
    colour_choice colour = colour_choice::automatic;
    bool three = false;               // -3: the month before and after too
    std::optional<std::string> rules; // the value of --rules, when given
    std::optional<unsigned> with;     // --with=LIST: almanac_kind bits, when given
    span asked = span::current_month;
    year_month first; // unset for span::current_month
    year_month last;  // == first unless a range or a year
};

// The parsed request, or the one-line error naming the bad argument.
struct parse_result {
    std::optional<request> ok;
    std::string error;
};

parse_result parse_arguments(const std::vector<std::string>& args);

inline constexpr const char* usage_line =
    "usage: zarimek-cal [OPTIONS] [YEAR [MONTH]] | --json YEAR [MONTH [YEAR2 MONTH2]] | "
    "--ics FROM [TO]";

// The --help text, ending with a line end.
inline constexpr const char* help_text =
    "usage: zarimek-cal [OPTIONS] [YEAR [MONTH]]\n"
    "       zarimek-cal --json YEAR [MONTH [YEAR2 MONTH2]]\n"
    "       zarimek-cal --ics FROM [TO]     (FROM, TO: YEAR or YEAR-MONTH)\n"
    "The rokuyo and old-calendar month calendars of ZARIMEK: a month (the current one\n"
    "by default), a whole year, one JSON line per month, or an iCalendar file.\n"
    "  -3                 the months before and after too\n"
    "  --json             one JSON line per month\n"
    "  --ics              an iCalendar (RFC 5545) calendar of every day and holiday\n"
    "  --rules=RULES      classic (the program's own, 1870-2020) or current (1870-2100)\n"
    "  --with=LIST        the almanac (current rules) below a month and in --ics: of\n"
    "                     sekki,zassetsu,moon,senjitsu,choku, all or none (default for\n"
    "                     a month: sekki,zassetsu,moon; for --ics: none)\n"
    "  --color=WHEN       auto (default: on a terminal), always or never\n"
    "  --help, --version  this text, the version\n"
    "  --                 ends the options\n"
    "Environment: ZARIMEK_RULES (as --rules; the flag wins), NO_COLOR (set and not empty:\n"
    "no colour in auto), TERM (dumb: no colour in auto), COLUMNS (terminal width),\n"
    "ZARIMEK_TODAY=YYYY-MM-DD (the day taken as today), SOURCE_DATE_EPOCH (DTSTAMP of --ics).\n"
    "Exit status: 0 done, 1 no new-moon table or a failed write, 2 bad arguments.\n";

} // namespace zarimek::cal
