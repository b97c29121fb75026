// export_stamp.cpp -- SOURCE_DATE_EPOCH or the clock, and its two spellings.
#include "export_stamp.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace zarimek::cal {
namespace {

// The stamp's UTC year, month, day, hour, minute and second by `format`
// (one of the two below, six numbers in that order).
std::string utc_text(export_stamp stamp, const char* format) {
    std::tm utc{};
    gmtime_r(&stamp.when, &utc);
    char text[96];
    std::snprintf(text, sizeof text, format, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

} // namespace

export_stamp export_time(const char* source_date_epoch, std::time_t clock, std::string& warning) {
    if (source_date_epoch == nullptr || *source_date_epoch == '\0') {
        return {clock, false};
    }
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(source_date_epoch, &end, 10);
    if (*end == '\0' && errno == 0 && seconds >= 0 && seconds <= 253402300799LL) {
        return {static_cast<std::time_t>(seconds), true};
    }
    warning = "SOURCE_DATE_EPOCH=" + std::string(source_date_epoch) +
              " is not a number of seconds; using the clock";
    return {clock, false};
}

std::string ics_stamp_text(export_stamp stamp) {
    return utc_text(stamp, "%04d%02d%02dT%02d%02d%02dZ");
}

std::string iso_stamp_text(export_stamp stamp) {
    return utc_text(stamp, "%04d-%02d-%02dT%02d:%02d:%02d");
}

} // namespace zarimek::cal
