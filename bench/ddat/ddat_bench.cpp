// Cost of the new-moon table readers, which open, position in, read one
// line of and close d.dat on every call (nothing is cached).  Run from the
// build folder or anywhere: the table beside the program is found.
#include "calendar/calendar.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

zarimek::time_parameter request(int year, int month) {
    zarimek::time_parameter t;
    t.yyyy = static_cast<std::int16_t>(year);
    t.mm = static_cast<std::int16_t>(month);
    return t;
}

void BM_duncan2_one_call(benchmark::State& state) {
    const zarimek::time_parameter r = request(1990, 6);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::duncan2(r));
    }
    if (zarimek::ddat_open_failed()) {
        state.SkipWithError("d.dat not found");
    }
}
BENCHMARK(BM_duncan2_one_call);

// The eight reads of one lunisolar conversion: duncan2 and duncan3 for the
// months M - 2 .. M + 1 (here for 15 February 1990).
void BM_conversion_eight_reads(benchmark::State& state) {
    const zarimek::time_parameter months[] = {request(1989, 12), request(1990, 1), request(1990, 2),
                                              request(1990, 3)};
    for (auto _ : state) {
        for (const zarimek::time_parameter& m : months) {
            benchmark::DoNotOptimize(zarimek::duncan2(m));
            benchmark::DoNotOptimize(zarimek::duncan3(m));
        }
    }
    if (zarimek::ddat_open_failed()) {
        state.SkipWithError("d.dat not found");
    }
}
BENCHMARK(BM_conversion_eight_reads);

// The same from a folder without d.dat, where each call first fails in the
// current directory and then finds the table beside the program.
void BM_duncan2_found_beside_the_program(benchmark::State& state) {
    const zarimek::time_parameter r = request(1990, 6);
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr || chdir("/") != 0) {
        state.SkipWithError("cannot change folder");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(zarimek::duncan2(r));
    }
    if (chdir(cwd) != 0 || zarimek::ddat_open_failed()) {
        state.SkipWithError("d.dat not found");
    }
}
BENCHMARK(BM_duncan2_found_beside_the_program);

} // namespace

BENCHMARK_MAIN();
