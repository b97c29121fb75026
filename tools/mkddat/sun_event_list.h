// sun_event_list.h -- every instant of a span of time at which the Sun's
// apparent longitude reaches one of the table's longitudes: the multiples of
// 15 deg (the twenty-four terms) and 27, 80, 100, 117, 207 and 297 deg.
#pragma once

#include "new_moon_list.h"

#include <array>
#include <vector>

namespace zarimek::mkddat {

// The longitudes of the table, ascending from 0 deg.
inline constexpr std::array<int, 30> kSunEventLongitudes = {
    0,   15,  27,  30,  45,  60,  75,  80,  90,  100, 105, 117, 120, 135, 150,
    165, 180, 195, 207, 210, 225, 240, 255, 270, 285, 297, 300, 315, 330, 345};

struct SunEvent {
    int longitude = 0;       // degrees, one of kSunEventLongitudes
    double jde = 0.0;        // TT, libnova
    double delta_t_s = 0.0;  // TT - UT, seconds
    double jd_ut = 0.0;      // UT
    double series_jde = 0.0; // TT, textbook series (independent check)
};

// The events whose instants lie in [from_jd, to_jd) (UT Julian Days), in
// time order.
std::vector<SunEvent> sun_events_between(double from_jd, double to_jd, DeltaTFunction delta_t);

} // namespace zarimek::mkddat
