// topocentric.h -- a body as seen from a place on the Earth (topocentric.cpp);
// internal to sky/.
#pragma once

#include "sky/sky.h"

#include <array>

namespace zarimek::sky {

// A place on the WGS84 ellipsoid at elevation 0: its geodetic latitude and
// longitude and its geocentric position (au) in the Earth's own frame.
struct observer {
    double lat = 0.0; // radians, geodetic
    double cos_lat = 0.0, sin_lat = 0.0;
    double lon = 0.0;            // radians, east positive
    double rho_cos_phi_au = 0.0; // distance from the Earth's axis, au
    double rho_sin_phi_au = 0.0; // height above the equator's plane, au
};
observer observer_at(const place& at);

// The topocentric altitude (radians) of a body at a geocentric position (au,
// true equator and equinox of date) at Greenwich apparent sidereal time
// `gast` (radians), above the plane normal to the ellipsoid, and the
// body's topocentric distance (au).
struct altitude_distance {
    double altitude = 0.0;
    double distance_au = 0.0;
};
altitude_distance topocentric_altitude(const observer& o, const std::array<double, 3>& body,
                                       double gast);

// The body's local hour angle (radians, -pi .. pi) from its geocentric
// direction: 0 at the upper transit, pi at the lower.
double hour_angle(const observer& o, const std::array<double, 3>& body, double gast);

} // namespace zarimek::sky
