// today -- the day the programs take as today.
//
//   warning  set to the line to show when ZARIMEK_TODAY is set but bad;
//            left alone otherwise
//   returns  the day of ZARIMEK_TODAY=YYYY-MM-DD when it is set (not empty)
//            and a real day of the years 1 to 9999, else the local date of
//            the system clock
//
// The one variable serves the window program and zarimek-cal alike, so that
// a fixed day can be shown by both.
#include "civil/civil.h"

#include <cstdlib>
#include <ctime>

namespace zarimek::civil {

date today(std::string& warning) {
    if (const char* env = std::getenv("ZARIMEK_TODAY"); env != nullptr && *env != '\0') {
        if (const auto d = parse_iso_date(env)) {
            return *d;
        }
        warning =
            "ZARIMEK_TODAY=" + std::string(env) + " is not a date YYYY-MM-DD; using the clock";
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace zarimek::civil
