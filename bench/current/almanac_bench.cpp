// The almanac of the current rules: every field of every day 1870..2100
// (84,371 days) in one run, and one day's almanac.  Goal: the whole sweep
// within 50 ms.
//
//   BM_almanac_every_day   almanac_of of each day 1870-01-01 .. 2100-12-31:
//                          terms and 候, solar month, zassetsu, doyo, moon,
//                          signs, era, 選日 and 下段, 十二直, 九星 of year,
//                          month and day, 二十八宿 and 二十七宿, events
//   BM_foreseen_every_day  holiday_foreseen of each day of the same range
//   BM_almanac_one_day     one almanac_of, days cycling through the range
#include "current/almanac.h"
#include "current/current.h"

#include <benchmark/benchmark.h>

namespace {

using zarimek::civil::to_jdn;
using zarimek::current::almanac_of;

void BM_almanac_every_day(benchmark::State& state) {
    const std::int32_t first = to_jdn({1870, 1, 1});
    const std::int32_t last = to_jdn({2100, 12, 31});
    benchmark::DoNotOptimize(almanac_of(first)); // the month list, built once
    for (auto _ : state) {
        for (std::int32_t day = first; day <= last; ++day) {
            benchmark::DoNotOptimize(almanac_of(day));
        }
    }
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_almanac_every_day)->Unit(benchmark::kMillisecond);

void BM_foreseen_every_day(benchmark::State& state) {
    const std::int32_t first = to_jdn({1870, 1, 1});
    const std::int32_t last = to_jdn({2100, 12, 31});
    for (auto _ : state) {
        for (std::int32_t day = first; day <= last; ++day) {
            const auto c = zarimek::civil::from_jdn(day);
            benchmark::DoNotOptimize(
                zarimek::current::holiday_foreseen(zarimek::jst_midnight(c.year, c.month, c.day)));
        }
    }
    state.SetItemsProcessed(state.iterations() * (last - first + 1));
}
BENCHMARK(BM_foreseen_every_day)->Unit(benchmark::kMillisecond);

void BM_almanac_one_day(benchmark::State& state) {
    const std::int32_t first = to_jdn({1870, 1, 1});
    const std::int32_t span = to_jdn({2100, 12, 31}) - first + 1;
    benchmark::DoNotOptimize(almanac_of(first));
    std::int32_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(almanac_of(first + offset));
        offset = (offset + 8191) % span;
    }
}
BENCHMARK(BM_almanac_one_day);

} // namespace
