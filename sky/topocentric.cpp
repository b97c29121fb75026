// observer_at, topocentric_altitude, hour_angle -- a body as seen from a
// place at elevation 0 m on the WGS84 ellipsoid.
//
//   at        the place (degrees, north and east positive)
//   body      the body's geocentric position, au, true equator and equinox
//             of date (x towards the equinox, z towards the pole)
//   gast      Greenwich apparent sidereal time, radians
//   returns   the observer's geocentric position; the body's altitude
//             above the horizon plane (normal to the ellipsoid, so the
//             astronomical horizon of a level place), radians, and its
//             distance from the observer, au; its local hour angle, radians
//
// The observer is carried into the frame of date by the sidereal time alone
// (polar motion, under 0.5", is left out).  The parallax counts in full: for
// the Moon it lifts the horizon by about 57', for the Sun by 9".
//
// Calls: nothing.
#include "topocentric.h"

#include <cmath>
#include <numbers>

namespace zarimek::sky {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kEquatorialRadiusKm = 6378.137;    // WGS84 a
constexpr double kFlattening = 1.0 / 298.257223563; // WGS84 f
constexpr double kAuKm = 149597870.7;

} // namespace

observer observer_at(const place& at) {
    const double phi = at.lat * kDeg;
    const double b_over_a = 1.0 - kFlattening;
    const double c = 1.0 / std::sqrt(std::cos(phi) * std::cos(phi) +
                                     b_over_a * b_over_a * std::sin(phi) * std::sin(phi));
    const double a_au = kEquatorialRadiusKm / kAuKm;
    return {phi,
            std::cos(phi),
            std::sin(phi),
            at.lon * kDeg,
            a_au * c * std::cos(phi),
            a_au * c * b_over_a * b_over_a * std::sin(phi)};
}

altitude_distance topocentric_altitude(const observer& o, const std::array<double, 3>& body,
                                       double gast) {
    const double local = gast + o.lon; // local sidereal time
    const double cl = std::cos(local);
    const double sl = std::sin(local);
    const double dx = body[0] - o.rho_cos_phi_au * cl;
    const double dy = body[1] - o.rho_cos_phi_au * sl;
    const double dz = body[2] - o.rho_sin_phi_au;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double up = (dx * cl + dy * sl) * o.cos_lat + dz * o.sin_lat;
    return {std::asin(up / d), d};
}

double hour_angle(const observer& o, const std::array<double, 3>& body, double gast) {
    return std::remainder(gast + o.lon - std::atan2(body[1], body[0]), 2.0 * std::numbers::pi);
}

} // namespace zarimek::sky
