// track.h -- a body's geocentric position sampled at even steps of UT and
// read back between the samples (track.cpp); internal to sky/.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace zarimek::sky {

// Up to four smooth quantities sampled every step_days from first_jd_ut
// (sky_of_days.cpp: a body's right ascension, unwrapped, declination and
// distance, and for the Sun's track the Greenwich sidereal time less the
// Earth's mean rotation, unwrapped).
using sample = std::array<double, 4>;

class track {
  public:
    // Samples `function(jd_ut)` at first_jd_ut + i * step_days for
    // i = 0 .. count - 1 (count >= points), read back by Lagrange
    // interpolation on `points` samples (2..8) centred on the instant.
    template <class Function>
    track(double first_jd_ut, double step_days, std::size_t count, std::size_t points,
          Function function)
        : first_(first_jd_ut), step_(step_days), points_(points) {
        for (std::size_t k = 0; k < points; ++k) {
            double d = 1.0; // prod over j != k of (k - j)
            for (std::size_t j = 0; j < points; ++j) {
                if (j != k) {
                    d *= static_cast<double>(k) - static_cast<double>(j);
                }
            }
            denominators_[k] = d;
        }
        samples_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            samples_.push_back(function(first_ + static_cast<double>(i) * step_));
        }
    }

    // The interpolated sample at an instant (UT); outside the samples the
    // end polynomials are extrapolated.
    sample at(double jd_ut) const;

    double first() const { return first_; }
    double step() const { return step_; }
    std::size_t size() const { return samples_.size(); }
    // Makes quantity c continuous where it is an angle that wraps at 2 pi.
    void unwrap(std::size_t c);

  private:
    double first_;
    double step_;
    std::size_t points_;
    std::array<double, 8> denominators_{};
    std::vector<sample> samples_;
};

// The number of samples of a track covering [from, to] with `points`-point
// interpolation centred everywhere in it, and its first instant.
struct track_span {
    double first = 0.0;
    std::size_t count = 0;
};
track_span span_covering(double from_jd_ut, double to_jd_ut, double step_days, std::size_t points);

} // namespace zarimek::sky
