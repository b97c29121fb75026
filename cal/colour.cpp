// colour_on -- the terminal colour of a weekday or a holiday.
//
//   weekday  0 = Sunday .. 6 = Saturday (a grid's colour code: 0 red,
//            6 blue, anything else black)
//   holiday  whether the day is a public holiday
//   returns  the SGR escape of red or blue, or "" for the default colour
#include "colour.h"

namespace zarimek::cal {

std::string_view colour_on(int weekday, bool holiday) {
    if (weekday == 0 || holiday) {
        return "\x1b[31m"; // red
    }
    if (weekday == 6) {
        return "\x1b[34m"; // blue
    }
    return "";
}

} // namespace zarimek::cal
