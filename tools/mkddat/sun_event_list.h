// sun_event_list.h -- every instant of a span of time at which the Sun's
// apparent longitude reaches one of the table's longitudes: the multiples of
// 5 deg (the seventy-two 候, every third one a term) and 27, 117, 207 and
// 297 deg (the 土用入り; 入梅 80 and 半夏生 100 are multiples of 5).
#pragma once

#include "new_moon_list.h"

#include <array>
#include <vector>

namespace zarimek::mkddat {

// The longitudes of the table, ascending from 0 deg: the 72 multiples of 5
// and the four 土用入り between them.
inline constexpr std::array<int, 76> kSunEventLongitudes = {
    0,   5,   10,  15,  20,  25,  27,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,
    90,  95,  100, 105, 110, 115, 117, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175,
    180, 185, 190, 195, 200, 205, 207, 210, 215, 220, 225, 230, 235, 240, 245, 250, 255, 260, 265,
    270, 275, 280, 285, 290, 295, 297, 300, 305, 310, 315, 320, 325, 330, 335, 340, 345, 350, 355};

struct listed_sun_event {
    int longitude = 0;       // degrees, one of kSunEventLongitudes
    double jde = 0.0;        // TT, libnova
    double delta_t_s = 0.0;  // TT - UT, seconds
    double jd_ut = 0.0;      // UT
    double series_jde = 0.0; // TT, textbook series (independent check)
};

// The events whose instants lie in [from_jd, to_jd) (UT Julian Days), in
// time order.
std::vector<listed_sun_event> sun_events_between(double from_jd, double to_jd,
                                                 delta_t_function delta_t);

} // namespace zarimek::mkddat
