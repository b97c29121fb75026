// month_text.h -- both calendars of a month as text for the terminal.
#pragma once

#include <string>

namespace zarimek::cal {

// Fills both calendars for the month and lays them out one under the other,
// seven columns Sunday first, the day label above its rokuyo name or its
// lunisolar day.  With `colour`, Sundays and holidays are red and Saturdays
// blue (ANSI escapes).
std::string month_text(int year, int month, bool colour);

} // namespace zarimek::cal
