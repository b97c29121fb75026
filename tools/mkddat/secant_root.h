// secant_root -- the root of a smooth function near two points, by the
// secant method.
//
//   f          the function of a Julian Ephemeris Day (TT)
//   t0, f0     a first point and f(t0), which the caller already has
//   t1         a second point near the first
//   tolerance  days: a step shorter than this ends the search
//   what       the caller's name, for the error
//   returns    the Julian Ephemeris Day of the root; throws
//              std::runtime_error after 30 steps without convergence
//
// Each step takes the line through the last two points to zero:
// t2 = t1 - f1 (t1 - t0) / (f1 - f0).  Equal values (a step too short to
// change f) end the search at t1.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace zarimek::mkddat {

template <class F>
double secant_root(F f, double t0, double f0, double t1, double tolerance, const char* what) {
    double f1 = f(t1);
    for (int i = 0; i < 30; ++i) {
        if (f1 == f0) {
            return t1;
        }
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        if (std::fabs(t2 - t1) < tolerance) {
            return t2;
        }
        t0 = t1;
        f0 = f1;
        t1 = t2;
        f1 = f(t1);
    }
    throw std::runtime_error(std::string(what) + ": no convergence");
}

} // namespace zarimek::mkddat
