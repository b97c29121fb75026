// today.cpp -- today's date: ZARIMEK_TODAY, else the local clock.  The
// same variable and format the window program honours, so a fixed day can
// be shown by both.
#include "today.h"

#include "platform/text/iso_date.h"

#include <cstdlib>
#include <ctime>

namespace zarimek::cal {

civil_date today(std::string& warning) {
    if (const char* env = std::getenv("ZARIMEK_TODAY"); env != nullptr && *env != '\0') {
        if (const auto d = text::parse_iso_date(env)) {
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

} // namespace zarimek::cal
