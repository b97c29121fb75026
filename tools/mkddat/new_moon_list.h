// new_moon_list.h -- every new moon, or every phase of the Moon, of a span
// of time, with its instants.
#pragma once

#include "delta_t.h"

#include <vector>

namespace zarimek::mkddat {

struct listed_new_moon {
    int lunation = 0;       // Meeus' k (0: 2000 January 6)
    double jde = 0.0;       // TT, libnova
    double delta_t_s = 0.0; // TT - UT, seconds
    double jd_ut = 0.0;     // UT
    double meeus_jde = 0.0; // TT, textbook series (independent check)
};

// A phase: the new moon with its elongation and quarter beside it.
struct moon_phase {
    listed_new_moon at; // the instants; lunation the k of the new moon before
    int quarter = 0;    // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
    int elongation = 0; // 90 * quarter, degrees
};

// Delta T in seconds as a function of a Julian Day.
using delta_t_function = double (*)(double jd);

// The new moons whose instants lie in [from_jd, to_jd) (UT Julian Days), with
// a Delta T (by default the Espenak-Meeus polynomials of d.dat).
std::vector<listed_new_moon> new_moons_between(double from_jd, double to_jd,
                                               delta_t_function delta_t = delta_t_seconds);

// Every phase (new moon, first quarter, full moon, last quarter) whose
// instant lies in [from_jd, to_jd), in time order.
std::vector<moon_phase> moon_phases_between(double from_jd, double to_jd, delta_t_function delta_t);

// The span the table is made from: every new moon whose JST day lies in
// 1869-12 to 2021-01, one month beyond the table's years on each side.
inline constexpr double kTableFromJd = 2404032.5 - 9.0 / 24.0; // 1869-12-01 00:00 JST
inline constexpr double kTableToJd = 2459246.5 - 9.0 / 24.0;   // 2021-02-01 00:00 JST

} // namespace zarimek::mkddat
