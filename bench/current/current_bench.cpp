// The current rules: one conversion, the month list built from the table,
// a holiday lookup, and both fills of every month 1870..2100.
//
//   BM_current_lunisolar     one conversion, cycling through days spread
//                            over the range (no cache can help it)
//   BM_current_month_list    number_lunations over the whole table (what
//                            the first conversion of a run pays, once)
//   BM_current_holiday_name  one holiday lookup, days cycling likewise
//   BM_current_fill_sweep    ym2rcal and ym2kcal of all 2,772 months
#include "current/month_rule.h"
#include "month/month.h"
#include "month/rules.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using zarimek::jst_midnight;

// 1,024 days a prime step apart across 1870..2100.
std::array<zarimek::time_parameter, 1024> spread_days() {
    std::array<zarimek::time_parameter, 1024> days{};
    const std::int32_t first = zarimek::civil::to_jdn({1870, 1, 1});
    const std::int32_t span = zarimek::civil::to_jdn({2100, 12, 31}) - first + 1;
    std::int32_t offset = 0; // i * 8191 mod span for the day i
    for (zarimek::time_parameter& day : days) {
        const auto c = zarimek::civil::from_jdn(first + offset);
        day = jst_midnight(c.year, c.month, c.day);
        offset = (offset + 8191) % span;
    }
    return days;
}

void BM_current_lunisolar(benchmark::State& state) {
    const auto days = spread_days();
    benchmark::DoNotOptimize(zarimek::current::lunisolar_date(days[0])); // the list, built once
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::current::lunisolar_date(days[i]));
        i = (i + 1) % days.size();
    }
}
BENCHMARK(BM_current_lunisolar);

void BM_current_month_list(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::current::number_lunations(
            zarimek::current::new_moon_days(), zarimek::current::principal_terms()));
    }
}
BENCHMARK(BM_current_month_list)->Unit(benchmark::kMicrosecond);

void BM_current_holiday_name(benchmark::State& state) {
    const auto days = spread_days();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::current::holiday_name(days[i]));
        i = (i + 1) % days.size();
    }
}
BENCHMARK(BM_current_holiday_name);

void BM_current_fill_sweep(benchmark::State& state) {
    const zarimek::rule_set& rules = zarimek::current_rules();
    for (auto _ : state) {
        for (int y = 1870; y <= 2100; ++y) {
            for (int m = 1; m <= 12; ++m) {
                benchmark::DoNotOptimize(zarimek::ym2rcal(rules, y, m));
                benchmark::DoNotOptimize(zarimek::ym2kcal(rules, y, m));
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["months"] = (2100 - 1870 + 1) * 12;
}
BENCHMARK(BM_current_fill_sweep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
