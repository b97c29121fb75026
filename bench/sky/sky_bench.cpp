// bench-sky: the sky over a place, what a view asks for -- a year's and a
// month's events for one place (goals: a year <= 20 ms, a month <= 2 ms), and
// the ephemeris calls they are made of.
#include "sky/libnova_ephemeris.h"
#include "sky/places.h"
#include "sky/sky.h"

#include "civil/civil.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zarimek;

// The events of a run of days from 2027-01-01 at 東京: 365 (a year), 31 (a month).
void BM_SkyDays(benchmark::State& state) {
    const sky::ephemeris eph = sky::libnova_ephemeris();
    const sky::place tokyo = sky::default_place();
    const std::int32_t first = civil::to_jdn({2027, 1, 1});
    const auto days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::sky_of_days(eph, tokyo, first, days));
    }
}
BENCHMARK(BM_SkyDays)->Arg(365)->Arg(31)->Unit(benchmark::kMillisecond);

void BM_EphemerisMoon(benchmark::State& state) {
    const sky::ephemeris eph = sky::libnova_ephemeris();
    double jd = 2461406.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eph.moon(jd));
        jd += 1.5;
    }
}
BENCHMARK(BM_EphemerisMoon)->Unit(benchmark::kMicrosecond);

void BM_EphemerisSun(benchmark::State& state) {
    const sky::ephemeris eph = sky::libnova_ephemeris();
    double jd = 2461406.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eph.sun(jd));
        benchmark::DoNotOptimize(eph.sidereal_time(jd, jd));
        jd += 4.0;
    }
}
BENCHMARK(BM_EphemerisSun)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
