// day_format.h -- one day in one line, for status bars, prompts and
// scripts: `zarimek-cal --today`, `--date=YYYY-MM-DD` and `--format=FMT`.
#pragma once

#include "month/day_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarimek::cal {

// "2027年1月2日(土) 大安 旧11月25日 令和9年", then the holiday's name when
// the day is one; a day the rules cannot date has no 六曜 and no 旧 date, a
// day without an almanac no era year.  No line end.
std::string day_line(const day_record& day);

// A field of the day for --format: %{name}, and %LETTER for the few that
// have a letter (letters date(1) leaves free).  `value` is "" when the day
// has none (no term that day, no almanac, an undated day).
struct day_field {
    char letter = '\0'; // '\0': none
    std::string_view name;
    std::string_view meaning; // for the manual page's table
    std::string (*value)(const day_record& day) = nullptr;
};
std::span<const day_field> day_fields();

// The Gregorian fields of date(1) that --format passes to strftime(3) for
// the day at 0:00 local time (the letters after %; %q, %N of date(1) are
// added by day_format itself).
inline constexpr std::string_view gregorian_letters = "aAbBcCdDeFgGhHIjklmMnpPrRsStTuUVwWxXyYzZ";

// The day by a format in the manner of date(1): "%%", "%n", "%t", the
// Gregorian fields (with date(1)'s flags - _ 0 ^ # and a width), the day's
// fields by letter or %{name} (with a width, padded by blanks, or by zeros
// after the flag 0).  The line, or the one-line error naming the field.
struct format_result {
    std::optional<std::string> ok;
    std::string error;
};
format_result format_day(std::string_view format, const day_record& day);

} // namespace zarimek::cal
