// What a calendar paint costs in the drawing library: one cell label, the
// title, and the copy of a dialog-sized block to the window.
#include "platform/gfx/gfx.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zarimek::gfx;

const std::string ms_mincho = "MS \x96\xBE\x92\xA9";

void BM_Label16(benchmark::State& state) {
    const auto font = open_font({ms_mincho, -16, 400, 0x11});
    Surface s(330, 240);
    const std::string label = "\x91\xE5\x88\xC0";    // "大安"
    font->draw(s, 50, 55, label, 0, true, 0xFFFFFF); // glyphs rendered once, as in a real paint
    for (auto _ : state) {
        font->draw(s, 50, 55, label, 0xFF0000, true, 0xFFFFFF);
        benchmark::DoNotOptimize(s.pixels().data());
    }
}
BENCHMARK(BM_Label16);

void BM_Title25(benchmark::State& state) {
    const auto font = open_font({ms_mincho, -25, 400, 0x11});
    Surface s(330, 240);
    const std::string title = " \x82\x54 \x8C\x8E"; // " ５ 月"
    font->draw(s, 130, 7, title, 0, true, 0xFFFFFF);
    for (auto _ : state) {
        font->draw(s, 130, 7, title, 0, true, 0xFFFFFF);
        benchmark::DoNotOptimize(s.pixels().data());
    }
}
BENCHMARK(BM_Title25);

void BM_Blit528x320(benchmark::State& state) {
    const Surface src(528, 320, 0xC0C0C0);
    Surface dst(640, 480);
    for (auto _ : state) {
        dst.blit(src, 0, 0, 528, 320, 40, 30);
        benchmark::DoNotOptimize(dst.pixels().data());
    }
}
BENCHMARK(BM_Blit528x320);

} // namespace

BENCHMARK_MAIN();
