// colour_on -- the terminal colour of a weekday or a holiday.
//
//   weekday  0 = Sunday .. 6 = Saturday (a grid's colour code: 0 red,
//            6 blue, anything else black)
//   holiday  whether the day is a public holiday
//   returns  the SGR escape of red or blue, or "" for the default colour
#include "colour.h"

namespace zarimek::cal {

std::string_view colour_on(int weekday, bool holiday) {
    switch (colour_of(weekday, holiday)) {
    case day_colour::red:
        return "\x1b[31m";
    case day_colour::blue:
        return "\x1b[34m";
    case day_colour::none:
        break;
    }
    return "";
}

} // namespace zarimek::cal
