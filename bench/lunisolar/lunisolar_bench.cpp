// The lunisolar conversion and the two month fills.  Each conversion reads
// d.dat eight times (nothing is cached), so these are file-bound; run from
// a directory holding d.dat, or beside it in build/.
//
//   BM_adto9rek           one conversion of an ordinary day
//   BM_ym2rcal/ym2kcal    one fill of one month (May 2019)
//   BM_fill_sweep         both fills for every month 1870..2019; reports the
//                         conversions per month and the time per month
#include "calendar/calendar.h"
#include "month/month.h"
#include "month/rules.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using zarimek::jst_midnight;

void BM_adto9rek(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::adto9rek(jst_midnight(2017, 6, 24)));
    }
}
BENCHMARK(BM_adto9rek);

void BM_ym2rcal(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::ym2rcal(zarimek::classic_rules(), 2019, 5));
    }
}
BENCHMARK(BM_ym2rcal);

void BM_ym2kcal(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::ym2kcal(zarimek::classic_rules(), 2019, 5));
    }
}
BENCHMARK(BM_ym2kcal);

// The conversions one month's two fills make, by the fills' rule: each
// converts the 1st, every day whose running lunar day passed 27 and every
// day after one without a date; the old-calendar view once more for its title.
int conversions_of(int y, int m) {
    std::array<std::int16_t, 12> month_tbl = zarimek::month_tbl_initial;
    const int length = zarimek::grid_month_length(month_tbl, y, m);
    int per_fill = 1;
    zarimek::qreki_parameter q = zarimek::adto9rek(jst_midnight(y, m, 1));
    for (int d = 2; d <= length; ++d) {
        bool convert = q.mm == 0;
        if (!convert) {
            q.dd = static_cast<std::int16_t>(q.dd + 1);
            convert = q.dd > 27;
        }
        if (convert) {
            q = zarimek::adto9rek(jst_midnight(y, m, d));
            ++per_fill;
        }
    }
    return 2 * per_fill + 1;
}

void BM_fill_sweep(benchmark::State& state) {
    constexpr int months = (2019 - 1870 + 1) * 12;
    for (auto _ : state) {
        for (int y = 1870; y <= 2019; ++y) {
            for (int m = 1; m <= 12; ++m) {
                benchmark::DoNotOptimize(zarimek::ym2rcal(zarimek::classic_rules(), y, m));
                benchmark::DoNotOptimize(zarimek::ym2kcal(zarimek::classic_rules(), y, m));
            }
        }
        benchmark::ClobberMemory();
    }
    long conversions = 0;
    for (int y = 1870; y <= 2019; ++y) {
        for (int m = 1; m <= 12; ++m) {
            conversions += conversions_of(y, m);
        }
    }
    state.counters["months"] = months;
    state.counters["conversions_per_month"] = static_cast<double>(conversions) / months;
    state.counters["time_per_month"] =
        benchmark::Counter(static_cast<double>(months) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_fill_sweep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
