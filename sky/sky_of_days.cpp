// instants_of_days, sky_of_days -- the Sun's and the Moon's risings,
// transits and settings over a place for consecutive JST days.
//
//   eph        the ephemeris (ephemeris.h)
//   at         the place
//   first_jdn  the first JST day (Julian Day Number), count the days
//   returns    a record a day, in order: each event's instant in seconds
//              after the day's JST midnight, or its minute (sky.h)
//
// The search, in UT (TT = UT + delta_t_seconds):
//  1. Tracks (track.h): the Moon's apparent geocentric position sampled
//     every 1.5 days and read on 8 samples, the Sun's and the sidereal time
//     every 6 days on 6, over the days asked.  A year costs some 250 Moons
//     and 70 Suns of the ephemeris.
//  2. The half transits of each body, its hour angle 0 (upper) or pi
//     (lower), one after the other from half a day before the first day to
//     half a day after the last: a step of pi over the body's mean rate of
//     hour angle, then corrected until the hour angle is within 1e-10 rad.
//     The Sun's upper transits are its 南中.
//  3. Between two half transits the altitude moves one way (it is
//     highest at the upper, lowest at the lower), so the horizon is crossed
//     there at most once: where the altitude less the horizon's changes
//     sign, the crossing is found by regula falsi (Illinois) to 9 ms.  The
//     Sun's horizon is -(35'08" + 959.63" / distance in au), its upper limb
//     on the apparent horizon; the Moon's -35'08" for its centre; both
//     topocentric (topocentric.h).  Only where a body skims the horizon
//     (the Moon beyond about 60 deg of latitude) could a pair of crossings
//     close to a half transit be missed.
//  4. Each event goes to the day of its rounded minute, the first of a kind
//     on a day.
//
// Calls: delta_t_seconds, track, span_covering, observer_at,
//        topocentric_altitude, hour_angle, rounded_minute, civil::to_jdn.
#include "sky/delta_t.h"
#include "sky/sky.h"
#include "topocentric.h"
#include "track.h"

#include "civil/civil.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zarimek::sky {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kArcsec = kPi / 180.0 / 3600.0;
constexpr double kRefraction = (35.0 * 60.0 + 8.0) * kArcsec;
constexpr double kSunSemiDiameterAtAu = 959.63 * kArcsec;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kJstOffsetDays = 9.0 / 24.0;
// The Earth's mean rotation against the equinox, radians per day of UT.
constexpr double kSiderealRate = 2.0 * kPi * 1.00273790935;
// The bodies' mean rates of hour angle, radians per day.
constexpr double kSunHourRate = 2.0 * kPi;
constexpr double kMoonHourRate = 2.0 * kPi * (1.0 - 1.0 / 29.530589);
// The tracks' steps (days) and the samples each reading takes.
constexpr double kSunStep = 6.0;
constexpr std::size_t kSunPoints = 6;
constexpr double kMoonStep = 1.5;
constexpr std::size_t kMoonPoints = 8;
// How far past the days asked the half transits reach (the tracks' end
// polynomials carry them there: they only bracket the crossings).
constexpr double kTransitMargin = 0.6;

double tt_of(double jd_ut) {
    return jd_ut + delta_t_seconds(jd_ut) / kSecondsPerDay;
}

sample cartesian(const apparent_place& p) {
    const double c = std::cos(p.dec) * p.distance_au;
    return {c * std::cos(p.ra), c * std::sin(p.ra), std::sin(p.dec) * p.distance_au, 0.0};
}

std::array<double, 3> position(const sample& v) {
    return {v[0], v[1], v[2]};
}

struct tracks {
    track sun;  // x, y, z (au), and the sidereal time less the mean
                // rotation since sun.first()
    track moon; // x, y, z (au)
};

tracks tracks_over(const ephemeris& eph, double from, double to) {
    const track_span s = span_covering(from, to, kSunStep, kSunPoints);
    track sun(s.first, kSunStep, s.count, kSunPoints, [&eph, first = s.first](double ut) {
        const double tt = tt_of(ut);
        sample v = cartesian(eph.sun(tt));
        v[3] = eph.sidereal_time(ut, tt) - kSiderealRate * (ut - first);
        return v;
    });
    sun.unwrap(3);
    const track_span m = span_covering(from, to, kMoonStep, kMoonPoints);
    track moon(m.first, kMoonStep, m.count, kMoonPoints,
               [&eph](double ut) { return cartesian(eph.moon(tt_of(ut))); });
    return {std::move(sun), std::move(moon)};
}

struct sky_now {
    std::array<double, 3> body;
    double gast = 0.0;
};

class over_place {
  public:
    over_place(const tracks& t, const place& at) : t_(t), o_(observer_at(at)) {}

    sky_now sun(double ut) const {
        const sample v = t_.sun.at(ut);
        return {position(v), v[3] + kSiderealRate * (ut - t_.sun.first())};
    }
    sky_now moon(double ut) const {
        const double gast = t_.sun.at(ut)[3] + kSiderealRate * (ut - t_.sun.first());
        return {position(t_.moon.at(ut)), gast};
    }
    double hour_angle_of(const sky_now& s) const { return hour_angle(o_, s.body, s.gast); }
    // The altitude less the horizon's, radians: above the horizon when > 0.
    double sun_above(double ut) const {
        const sky_now s = sun(ut);
        const altitude_distance a = topocentric_altitude(o_, s.body, s.gast);
        return a.altitude + kRefraction + kSunSemiDiameterAtAu / a.distance_au;
    }
    double moon_above(double ut) const {
        const sky_now s = moon(ut);
        return topocentric_altitude(o_, s.body, s.gast).altitude + kRefraction;
    }

  private:
    const tracks& t_;
    observer o_;
};

struct half_transit {
    double ut = 0.0;
    bool upper = false;
};

// The instants from `from` to `to` where a body's hour angle is 0 or pi.
template <class HourAngle>
std::vector<half_transit> half_transits(HourAngle hour_angle_at, double rate, double from,
                                        double to) {
    std::vector<half_transit> found;
    double t = from;
    double h = hour_angle_at(t);
    while (true) {
        // The next multiple of pi the hour angle reaches.
        double ahead = kPi - std::fmod(h + 2.0 * kPi, kPi);
        if (ahead < 1e-9) {
            ahead += kPi;
        }
        const double target = std::remainder(h + ahead, 2.0 * kPi);
        double next = t + ahead / rate;
        for (int i = 0; i < 20; ++i) {
            const double error = std::remainder(hour_angle_at(next) - target, 2.0 * kPi);
            next -= error / rate;
            if (std::abs(error) < 1e-10) {
                break;
            }
        }
        if (next > to) {
            return found;
        }
        found.push_back({next, std::abs(target) < kPi / 2.0});
        t = next;
        h = target;
    }
}

// The root of f in [a, b], where f(a) and f(b) differ in sign, to 1e-7 day
// (9 ms).
template <class Function>
double crossing(Function f, double a, double fa, double b, double fb) {
    for (int i = 0; i < 100 && std::abs(b - a) > 1e-7; ++i) {
        const double c = b - fb * (b - a) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0) {
            return c;
        }
        if ((fc < 0.0) != (fb < 0.0)) {
            a = b;
            fa = fb;
        } else {
            fa *= 0.5;
        }
        b = c;
        fb = fc;
    }
    return b;
}

// Files an event (UT) under the day of its rounded minute, unless that day
// already holds one of the kind.
void file_event(std::vector<day_instants>& days, std::optional<double> day_instants::*kind,
                double ut) {
    const double jst = ut + kJstOffsetDays + 0.5; // JD of the JST date, days from midnight
    auto jdn = static_cast<std::int32_t>(std::floor(jst));
    double seconds = (jst - std::floor(jst)) * kSecondsPerDay;
    if (rounded_minute(seconds) >= 1440) {
        ++jdn;
        seconds -= kSecondsPerDay;
    }
    const std::int64_t index = std::int64_t{jdn} - days.front().jdn;
    if (index < 0 || index >= static_cast<std::int64_t>(days.size())) {
        return;
    }
    std::optional<double>& slot = days[static_cast<std::size_t>(index)].*kind;
    if (!slot) {
        slot = seconds;
    }
}

template <class Above>
void file_crossings(std::vector<day_instants>& days, const std::vector<half_transit>& transits,
                    Above above, std::optional<double> day_instants::*rise,
                    std::optional<double> day_instants::*set) {
    double previous = 0.0;
    for (std::size_t i = 0; i < transits.size(); ++i) {
        const double now = above(transits[i].ut);
        if (i > 0 && (previous < 0.0) != (now < 0.0)) {
            const double ut = crossing(above, transits[i - 1].ut, previous, transits[i].ut, now);
            file_event(days, transits[i].upper ? rise : set, ut);
        }
        previous = now;
    }
}

} // namespace

std::vector<day_instants> instants_of_days(const ephemeris& eph, const place& at,
                                           std::int32_t first_jdn, int count) {
    std::vector<day_instants> days;
    if (count <= 0) {
        return days;
    }
    for (int i = 0; i < count; ++i) {
        days.push_back({first_jdn + i, {}, {}, {}, {}, {}});
    }
    // Only the days of kFirstYear .. kLastYear are reckoned.
    static const std::int32_t kFirst = civil::to_jdn({kFirstYear, 1, 1});
    static const std::int32_t kLast = civil::to_jdn({kLastYear, 12, 31});
    const std::int32_t from_jdn = std::max(first_jdn, kFirst);
    const std::int32_t to_jdn = std::min(first_jdn + (count - 1), kLast);
    if (from_jdn > to_jdn) {
        return days;
    }
    // The UT of the first day's JST midnight less half a minute, and of the
    // day after the last.
    const double from = from_jdn - 0.5 - kJstOffsetDays - 30.0 / kSecondsPerDay;
    const double to = to_jdn + 0.5 - kJstOffsetDays - 30.0 / kSecondsPerDay;
    const tracks t = tracks_over(eph, from, to);
    const over_place sky(t, at);

    const auto sun_hour = [&sky](double ut) { return sky.hour_angle_of(sky.sun(ut)); };
    const auto moon_hour = [&sky](double ut) { return sky.hour_angle_of(sky.moon(ut)); };
    const auto sun_transits =
        half_transits(sun_hour, kSunHourRate, from - kTransitMargin, to + kTransitMargin);
    const auto moon_transits =
        half_transits(moon_hour, kMoonHourRate, from - kTransitMargin, to + kTransitMargin);
    for (const half_transit& h : sun_transits) {
        if (h.upper) {
            file_event(days, &day_instants::transit, h.ut);
        }
    }
    file_crossings(
        days, sun_transits, [&sky](double ut) { return sky.sun_above(ut); }, &day_instants::sunrise,
        &day_instants::sunset);
    file_crossings(
        days, moon_transits, [&sky](double ut) { return sky.moon_above(ut); },
        &day_instants::moonrise, &day_instants::moonset);
    // Days outside the years reckoned keep nothing.
    for (day_instants& d : days) {
        if (d.jdn < kFirst || d.jdn > kLast) {
            d = {d.jdn, {}, {}, {}, {}, {}};
        }
    }
    return days;
}

std::vector<day_sky> sky_of_days(const ephemeris& eph, const place& at, std::int32_t first_jdn,
                                 int count) {
    std::vector<day_sky> out;
    const auto minute = [](const std::optional<double>& s) { return s ? rounded_minute(*s) : -1; };
    for (const day_instants& d : instants_of_days(eph, at, first_jdn, count)) {
        out.push_back({d.jdn, minute(d.sunrise), minute(d.transit), minute(d.sunset),
                       minute(d.moonrise), minute(d.moonset)});
    }
    return out;
}

} // namespace zarimek::sky
