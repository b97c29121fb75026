// colour.h -- the weekday heads and the colours of a day, one set for the
// month view (month_text), the compact blocks (month_block) and the pages to
// print (month_page).
#pragma once

#include <array>
#include <string_view>

namespace zarimek::cal {

// The weekday heads, Sunday first, in UTF-8, each two columns wide.
inline constexpr std::array<std::string_view, 7> weekday_heads = {"日", "月", "火", "水",
                                                                  "木", "金", "土"};

// The colour the program gives a day: red for Sundays and holidays, blue for
// Saturdays, none for the rest (weekday 0 = Sunday .. 6 = Saturday).  The
// terminal views and the pages to print both follow it.
enum class day_colour { none, red, blue };
constexpr day_colour colour_of(int weekday, bool holiday = false) {
    return weekday == 0 || holiday ? day_colour::red
           : weekday == 6          ? day_colour::blue
                                   : day_colour::none;
}

// The escape that starts the colour of a weekday (0 = Sunday .. 6 = Saturday,
// as the grid's colour codes count): red for Sundays and holidays, blue for
// Saturdays, "" for the rest.
std::string_view colour_on(int weekday, bool holiday = false);

// What follows colour_on for today's day (reverse video), and the escape that
// ends any colour.
inline constexpr std::string_view reverse_on = "\x1b[7m";
inline constexpr std::string_view colour_off = "\x1b[0m";

} // namespace zarimek::cal
