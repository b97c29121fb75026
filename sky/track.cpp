// track::at, span_covering -- reading a sampled track between its samples.
//
//   jd_ut    the instant (Julian Day, UT)
//   returns  each quantity interpolated by the Lagrange polynomial through
//            the `points` samples around the instant (as many before it as
//            after; at the ends, the first or last `points`)
//
// With the steps sky_of_days.cpp takes (the Moon every 1.5 days on 8
// samples, the Sun every 6 days on 6) the interpolation of the Cartesian
// positions is good to 2" for the Moon and 0.5" for the Sun (whose
// geocentric place wobbles by 6" a month with the Earth about the
// Earth-Moon barycentre), 0.2 s of a rising; the sidereal time to 0.02 s.
//
// Calls: nothing.
#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarimek::sky {

sample track::at(double jd_ut) const {
    const double u = (jd_ut - first_) / step_;
    const auto last_start = static_cast<double>(samples_.size() - points_);
    const double start =
        std::clamp(std::floor(u) - static_cast<double>(points_ / 2 - 1), 0.0, last_start);
    const auto i0 = static_cast<std::size_t>(start);
    const double s = u - start; // the instant in steps from sample i0
    // The weights prod over j != k of (s - j) / (k - j), from the products
    // of the factors before k and after it.
    std::array<double, 9> before{};
    std::array<double, 9> after{};
    before[0] = 1.0;
    after[points_] = 1.0;
    for (std::size_t k = 0; k < points_; ++k) {
        before[k + 1] = before[k] * (s - static_cast<double>(k));
        after[points_ - 1 - k] = after[points_ - k] * (s - static_cast<double>(points_ - 1 - k));
    }
    sample result{};
    for (std::size_t k = 0; k < points_; ++k) {
        const double weight = before[k] * after[k + 1] / denominators_[k];
        const sample& v = samples_[i0 + k];
        for (std::size_t c = 0; c < result.size(); ++c) {
            result[c] += weight * v[c];
        }
    }
    return result;
}

void track::unwrap(std::size_t c) {
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        const double before = samples_[i - 1][c];
        samples_[i][c] = before + std::remainder(samples_[i][c] - before, 2.0 * std::numbers::pi);
    }
}

track_span span_covering(double from_jd_ut, double to_jd_ut, double step_days, std::size_t points) {
    // An instant between samples i and i + 1 reads i - (points/2 - 1) ..
    // i + points/2.
    const auto half = static_cast<double>(points / 2);
    const double first = (std::floor(from_jd_ut / step_days) - (half - 1.0)) * step_days;
    const double last = (std::floor(to_jd_ut / step_days) + half) * step_days;
    return {first, static_cast<std::size_t>(std::lround((last - first) / step_days)) + 1};
}

} // namespace zarimek::sky
