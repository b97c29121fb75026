// fns -- sine of an angle in degrees.
//
//   in_fns  angle (degrees), any size and sign
//   returns its sine
//
// The twin of fnc: the angle is reduced to [0, 360) and converted with the
// cut factor 0.017453292519943, so fns(180) is about 5.3e-14, not 0.
#include "calendar/calendar.h"
#include "calendar/full_circle.h"

#include <cmath>

namespace zarimek {

double fns(double in_fns) {
    return std::sin(full_circle(in_fns) * 0.017453292519943);
}

} // namespace zarimek
