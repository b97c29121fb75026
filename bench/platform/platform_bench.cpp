// platform_bench.cpp -- the window layer, headless: a full repaint of a
// calendar-sized dialog with 84 texts, one TextOut of a 4-byte label, and
// start-up to the first frame.
#include "platform/backend.h"
#include "platform/core/run.h"
#include "platform/resource.h"
#include "platform/zwin.h"

#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>

namespace {

namespace res = zarimek::res;

const res::MenuItem menu_items[] = {{"&Y", 2, 0},
                                    {"&C", 0, res::kMenuPopup},
                                    {"&R", 1, 0},
                                    {"&K", 4, res::kMenuEnd},
                                    {"&J", 3, res::kMenuEnd}};
const res::Menu menus[] = {{"MMENU", menu_items, 5}};
const res::DialogItem calendar_items[] = {
    {"BUTTON", "End", 11, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 64, 101, 32, 13}};
const res::Dialog dialogs[] = {
    {"RDIALOG", WS_POPUP | WS_DLGFRAME, 32, 10, 165, 120, "", calendar_items, 1, 0, ""}};

} // namespace

const res::Table zarimek_resources = {menus, 1, dialogs, 1, nullptr, 0};

namespace {

using Clock = std::chrono::steady_clock;

// Answers the layer's requests for input from a function.
class CallbackBackend final : public zarimek::backend::Backend {
  public:
    using Next = std::function<std::optional<zarimek::backend::Input>()>;
    explicit CallbackBackend(Next next) : next_(std::move(next)) {}
    std::optional<zarimek::backend::Input> next_input(const zarimek::gfx::Surface&) override {
        return next_();
    }

  private:
    Next next_;
};

LOGFONT calendar_font(int height) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<std::int16_t>(height);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_ROMAN;
    std::memcpy(lf.lfFaceName, "MS \x96\xBE\x92\xA9", 7); // "MS 明朝"
    return lf;
}

// The rokuyō calendar's paint: a title and 42 cells of two 4-byte texts.
BOOL calendar_proc(HWND dlg, UINT message, WPARAM wp, LPARAM) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(dlg, &ps);
        const LOGFONT title = calendar_font(-25);
        HFONT f2 = CreateFontIndirect(&title);
        SelectObject(hdc, f2);
        TextOut(hdc, 130, 7, " \x82\x54 \x8C\x8E", 6); // " ５ 月"
        const LOGFONT cells = calendar_font(-16);
        HFONT f = CreateFontIndirect(&cells);
        SelectObject(hdc, f);
        DeleteObject(f2);
        for (int j = 0; j < 6; ++j) {
            for (int i = 0; i < 7; ++i) {
                SetTextColor(hdc, i == 0 ? RGB(255, 0, 0) : i == 6 ? RGB(0, 0, 255) : 0);
                TextOut(hdc, 50 + 35 * i, 40 + 30 * j, " \x82\x50 ", 4);       // " １ "
                TextOut(hdc, 50 + 35 * i, 55 + 30 * j, "\x90\xE6\x8F\x9F", 4); // "先勝"
            }
        }
        EndPaint(dlg, &ps);
        DeleteObject(f);
        return TRUE;
    }
    if (message == WM_COMMAND && wp == 11) {
        EndDialog(dlg, 0);
        return TRUE;
    }
    return FALSE;
}

std::function<void(HWND)> in_window; // what the program does once its window is up
bool open_calendar = false;

int program(HINSTANCE hI, HINSTANCE, LPSTR, int nCS) {
    HWND hwnd = bench::open_window(hI, nCS, "VELDIX", "MMENU");
    if (in_window) {
        in_window(hwnd);
    }
    if (open_calendar) {
        DialogBox(hI, "RDIALOG", hwnd, calendar_proc);
    }
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        DispatchMessage(&msg);
    }
    return 0;
}

// Each request for input is one iteration: the screen has been composed; ask
// for everything to be drawn again.
void BM_DialogRepaint84Texts(benchmark::State& state) {
    in_window = nullptr;
    open_calendar = true;
    CallbackBackend backend([&]() -> std::optional<zarimek::backend::Input> {
        if (!state.KeepRunning()) {
            return std::nullopt;
        }
        zarimek::backend::Input in;
        in.type = zarimek::backend::Input::Type::repaint;
        return in;
    });
    zarimek::win::run(backend, program, "");
}
BENCHMARK(BM_DialogRepaint84Texts)->Unit(benchmark::kMicrosecond);

void BM_TextOutFourBytes(benchmark::State& state) {
    open_calendar = false;
    in_window = [&](HWND hwnd) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        const LOGFONT cells = calendar_font(-16);
        HFONT f = CreateFontIndirect(&cells);
        SelectObject(hdc, f);
        for (auto _ : state) {
            TextOut(hdc, 50, 40, " \x82\x50 ", 4);
        }
        EndPaint(hwnd, &ps);
        DeleteObject(f);
    };
    CallbackBackend backend([] { return std::optional<zarimek::backend::Input>{}; });
    zarimek::win::run(backend, program, "");
}
BENCHMARK(BM_TextOutFourBytes);

// From the layer's start to the first composed screen (fonts are cached
// after the first run, as they are by a running program).
void BM_StartUpToFirstFrame(benchmark::State& state) {
    open_calendar = false;
    in_window = nullptr;
    for (auto _ : state) {
        Clock::time_point first;
        CallbackBackend backend([&] {
            first = Clock::now();
            return std::optional<zarimek::backend::Input>{};
        });
        const auto start = Clock::now();
        zarimek::win::run(backend, program, "");
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
