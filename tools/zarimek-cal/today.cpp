// today.cpp -- today's date: ZARIMEK_TODAY, else the local clock.  The
// same variable and format the window program honours, so a fixed day can
// be shown by both.
#include "today.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace zarimek::cal {
namespace {

// Reads today's date from the environment variable when it holds a real date, and from the local
// clock otherwise. The number reader gives -1 for any character that is not a digit, which the
// range checks then refuse, so parsing needs no error path of its own. A bad value sets the
// warning and falls through to the clock.
int digits(std::string_view s) {
    int v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return -1;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

int days_in_month(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 0 for a bad month also serves today(): no day can be <= 0, so a month of 13 or -1 is
    // refused there without a check of its own.
    if (month < 1 || month > 12) {
        return 0;
    }
    // 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

civil_date today(std::string& warning) {
    if (const char* env = std::getenv("ZARIMEK_TODAY"); env != nullptr && *env != '\0') {
        const std::string_view text(env);
        // The length is checked first, so the indexes and the cuts at 0, 5 and 8 stay inside the
        // text.
        if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
            const civil_date d{digits(text.substr(0, 4)), digits(text.substr(5, 2)),
                               digits(text.substr(8, 2))};
            if (d.year >= 1 && d.year <= 9999 && d.day >= 1 &&
                d.day <= days_in_month(d.year, d.month)) {
                return d;
            }
        }
        warning =
            "ZARIMEK_TODAY=" + std::string(text) + " is not a date YYYY-MM-DD; using the clock";
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace zarimek::cal
