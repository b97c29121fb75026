// fnc -- cosine of an angle in degrees.
//
//   in_fnc  angle (degrees), any size and sign
//   returns its cosine
//
// The angle is first reduced to [0, 360).  The degree-to-radian factor is
// pi/180 cut to 15 decimals, 0.017453292519943, not the full double value.
#include "calendar/calendar.h"
#include "calendar/full_circle.h"

#include <cmath>

namespace zarimek {

double fnc(double in_fnc) {
    return std::cos(full_circle(in_fnc) * 0.017453292519943);
}

} // namespace zarimek
