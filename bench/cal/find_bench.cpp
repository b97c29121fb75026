// The --find expression of zarimek-cal: reading it is linear in its length
// (Google Benchmark fits the complexity over expressions of 1 to 4096
// words), the vocabulary is built once a run, and the test of a day.
//
//   BM_read_expression  parse_find_expression of N words "大安 土,日,祝 !仏滅 ..."
//   BM_unknown_name     an error's nearest names, for a name of N characters
//   BM_vocabulary       the names of every kind (the holidays gathered from the
//                       law's days), once a run
//   BM_test_every_day   '大安 土,日,祝' over every day of 1870-2100 (records built once)
#include "find_expression.h"
#include "find_vocabulary.h"

#include "month/day_record.h"
#include "month/rules.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace zarimek;
using namespace zarimek::cal;

// The first call of the run builds the vocabulary; this runs first and once.
void BM_vocabulary(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(day_vocabulary());
    }
}
BENCHMARK(BM_vocabulary)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_read_expression(benchmark::State& state) {
    const std::vector<std::string> words = {
        "大安", "土,日,祝", "!仏滅", "旧*/1", "一粒万倍日,天赦日", "*/13", "直:成"};
    std::string text;
    for (std::int64_t k = 0; k < state.range(0); ++k) {
        text += words[static_cast<std::size_t>(k) % words.size()] + " ";
    }
    const vocabulary& names = day_vocabulary();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_find_expression(text, names));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_read_expression)->RangeMultiplier(4)->Range(1, 4096)->Complexity(benchmark::oN);

void BM_unknown_name(benchmark::State& state) {
    std::string text;
    for (std::int64_t k = 0; k < state.range(0); ++k) {
        text += "按";
    }
    const vocabulary& names = day_vocabulary();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_find_expression(text, names));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_unknown_name)->RangeMultiplier(8)->Range(1, 32768)->Complexity(benchmark::oN);

void BM_test_every_day(benchmark::State& state) {
    std::vector<day_record> days;
    for (int year = 1870; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (const day_record& d : ym2days(current_rules(), year, month, false)) {
                days.push_back(d);
            }
        }
    }
    const find_expression expression = *parse_find_expression("大安 土,日,祝").ok;
    for (auto _ : state) {
        std::size_t found = 0;
        for (const day_record& d : days) {
            found += day_matches(expression, d) ? 1u : 0u;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
BENCHMARK(BM_test_every_day)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
