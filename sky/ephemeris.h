// ephemeris.h -- what the sky over a place asks of an ephemeris: the Sun's
// and the Moon's apparent geocentric places and the Earth's rotation.
//
// The search for risings, transits and settings (sky_of_days.cpp) sees the
// bodies through these three functions only, so that it stays the same
// whichever theory sits under it: the programs use libnova's
// (libnova_ephemeris.h, library sky_libnova); a build where libnova cannot
// be linked plugs in another.
//
//   sun, moon       jd_tt: Julian Ephemeris Day (TT)
//                   returns the apparent geocentric place: right ascension
//                   and declination referred to the true equator and
//                   equinox of date (radians), with aberration (the Sun)
//                   and light time (both), and the distance (au)
//   sidereal_time   jd_ut: Julian Day (UT1), jd_tt: the same instant in TT
//                   returns Greenwich apparent sidereal time, radians
//
// Each must be a pure function of its arguments (no state kept between
// calls that changes a result), so that a day's events do not depend on
// what was asked before.
#pragma once

namespace zarimek::sky {

struct apparent_place {
    double ra = 0.0;          // radians
    double dec = 0.0;         // radians
    double distance_au = 0.0; // au
};

struct ephemeris {
    apparent_place (*sun)(double jd_tt) = nullptr;
    apparent_place (*moon)(double jd_tt) = nullptr;
    double (*sidereal_time)(double jd_ut, double jd_tt) = nullptr;
};

} // namespace zarimek::sky
