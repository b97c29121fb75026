// zarimek-cal -- both month calendars of ザリメク in the terminal.
//
//   zarimek-cal [YEAR MONTH]
//   zarimek-cal --json YEAR MONTH [YEAR2 MONTH2]
//
// Without arguments it shows the current month (local time).  Colours only
// when standard output is a terminal and NO_COLOR is not set.  Bad
// arguments: one line on standard error naming the argument, the usage
// line, exit code 2, and nothing on standard output.
#include "arguments.h"
#include "month_json.h"
#include "month_text.h"

#include "calendar/ddat_file.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <unistd.h>

namespace {

using zarimek::cal::year_month;

year_month current_month() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1};
}

year_month next(year_month ym) {
    return ym.month == 12 ? year_month{ym.year + 1, 1} : year_month{ym.year, ym.month + 1};
}

// The conversion reads d.dat for months of 1869..2021 (it looks up to two
// months either way); a table that cannot be opened would make its readers
// write their message into our output, so it is refused first.
bool needs_table(year_month first, year_month last) {
    return first.year <= 2021 && last.year >= 1869;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const zarimek::cal::parse_result parsed = zarimek::cal::parse_arguments(args);
    if (!parsed.ok) {
        std::cerr << "zarimek-cal: " << parsed.error << "\n" << zarimek::cal::usage_line << "\n";
        return 2;
    }
    zarimek::cal::request req = *parsed.ok;
    if (req.help) {
        std::cout << zarimek::cal::usage_line << "\n";
        return 0;
    }
    if (req.current_month) {
        req.first = req.last = current_month();
    }
    if (needs_table(req.first, req.last) && !zarimek::ddat::open_ddat()) {
        std::cerr << "zarimek-cal: cannot open the new-moon table d.dat\n";
        return 1;
    }

    if (req.json) {
        std::string out;
        for (year_month ym = req.first; !(req.last < ym); ym = next(ym)) {
            out = zarimek::cal::month_json(ym.year, ym.month);
            out += '\n';
            std::fwrite(out.data(), 1, out.size(), stdout);
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const char* no_color = std::getenv("NO_COLOR");
    const bool colour = ::isatty(STDOUT_FILENO) == 1 && no_color == nullptr;
    std::cout << zarimek::cal::month_text(req.first.year, req.first.month, colour);
    return std::cout.flush() ? 0 : 1;
}
