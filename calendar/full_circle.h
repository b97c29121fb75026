// full_circle.h -- the reduction of an angle to one full circle, shared by
// fnc, fns and jd2sok.
//
//   degrees  any angle (degrees), any size and sign
//   returns  the same direction in [0, 360): never negative, never 360
//
// Divide by 360, take the fraction and add 1 (so that it is positive), take
// the fraction again and multiply back.
#pragma once

#include <cmath>

namespace zarimek {

inline double full_circle(double degrees) {
    double a = degrees / 360.0;
    a = a - std::floor(a) + 1.0;
    return (a - std::floor(a)) * 360.0;
}

} // namespace zarimek
