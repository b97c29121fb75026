// jd2sok -- ecliptic longitude of the Sun.
//
// Frozen: the Sun's longitude of the classic conversion, the classic rules'
// own. Every output of the classic rules is pinned (tests/calendar,
// tests/month), so this file changes only to mend a fault an issue names.
//
//   jd      Julian Day (used as it is, no time-scale correction)
//   returns the Sun's ecliptic longitude (degrees), at least 0, below 360
//
// A mean term and sixteen periodic cosine terms in t, Julian centuries
// from J2000.0.  The second term is the only one subtracted and the only
// one scaled by t; it shares its angle with the first.
#include "calendar/calendar.h"
#include "calendar/full_circle.h"

#include <array>

namespace zarimek {
namespace {

// Working storage, kept as a module static as the library keeps all of it
// (not re-entrant): each call writes it before reading it; nothing reads it
// back after the call.
// work_oukei: the longitude being summed (黄経, ōkei).
double work_oukei = 0.0;

struct periodic_term {
    double amplitude; // degrees
    double rate;      // degrees per Julian century
    double phase;     // degrees
};

// Rows 3 .. 16 of the series; rows 1 and 2 are written out below.
constexpr std::array<periodic_term, 14> minor_terms = {{
    {0.02, 71998.1, 265.1},
    {0.002, 32964.0, 158.0},
    {0.0018, 19.0, 159.0},
    {0.0018, 445267.0, 208.0},
    {0.0015, 45038.0, 254.0},
    {0.0013, 22519.0, 352.0},
    {0.0007, 65929.0, 45.0},
    {0.0007, 3035.0, 110.0},
    {0.0007, 9038.0, 64.0},
    {0.0006, 33718.0, 316.0},
    {0.0005, 115.0, 118.0},
    {0.0005, 2281.0, 221.0},
    {0.0004, 29930.0, 48.0},
    {0.0004, 31557.0, 161.0},
}};

} // namespace

double jd2sok(double jd) {
    const double t = (jd - 2451545.0) / 36525.0;

    work_oukei = 36000.7695 * t + 280.4659;
    work_oukei = work_oukei + 1.9147 * fnc(35999.05 * t + 267.52);
    work_oukei = work_oukei - 0.0048 * t * fnc(35999.05 * t + 267.52);
    for (const periodic_term& term : minor_terms) {
        work_oukei = work_oukei + term.amplitude * fnc(term.rate * t + term.phase);
    }

    // The same reduction as fnc's: never negative, never 360.
    work_oukei = full_circle(work_oukei);
    return work_oukei;
}

} // namespace zarimek
