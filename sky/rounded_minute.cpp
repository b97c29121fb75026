// rounded_minute -- the minute an instant shows.
//
//   seconds  seconds after a JST midnight
//   returns  the nearest minute, a half minute up: floor(seconds / 60 + 1/2)
//            (1440 for an instant from 23:59:30 on, which is 00:00 of the
//            next day; sky_of_days.cpp files it there)
//
// Calls: nothing.
#include "sky/sky.h"

#include <cmath>

namespace zarimek::sky {

int rounded_minute(double seconds) {
    return static_cast<int>(std::floor(seconds / 60.0 + 0.5));
}

} // namespace zarimek::sky
