// edit_click_bench.cpp -- a click into an edit field that holds 100,000
// characters, its caret at the end (so the text is drawn scrolled and the
// click lands near its last character): the hit test and the field's
// repaint, through the headless layer.
#include "platform/backend.h"
#include "platform/core/run.h"
#include "platform/resource.h"
#include "platform/zwin.h"

#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

namespace res = zarimek::res;
using zarimek::backend::Input;

const res::DialogItem field_items[] = {
    {"EDIT", "", 20, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 100, 12}};
const res::Dialog dialogs[] = {
    {"FIELD", WS_POPUP | WS_DLGFRAME, 20, 10, 140, 60, "", field_items, 1, 0, ""}};

} // namespace

const res::Table zarimek_resources = {nullptr, 0, dialogs, 1, nullptr, 0};

namespace {

// The field's pixels on the screen: the window's client area starts at
// (1, 20) under its caption (no menu bar); the dialog stands 2 pixels a
// dialog unit from there, its client area 4 pixels inside its frame.
int field_x(int dx) {
    return 1 + 2 * 20 + 4 + 2 * 10 + dx;
}
int field_y() {
    return 20 + 2 * 10 + 4 + 2 * 10 + 12;
}

const std::string kText(100000, 'a');

BOOL field_proc(HWND dlg, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dlg, 20, kText.c_str());
        return TRUE;
    }
    return FALSE;
}

int program(HINSTANCE hI, HINSTANCE, LPSTR, int nCS) {
    HWND hwnd = bench::open_window(hI, nCS, "FIELDS", nullptr);
    DialogBox(hI, "FIELD", hwnd, field_proc);
    return 0;
}

class CallbackBackend final : public zarimek::backend::Backend {
  public:
    using Next = std::function<std::optional<Input>()>;
    explicit CallbackBackend(Next next) : next_(std::move(next)) {}
    std::optional<Input> next_input(const zarimek::gfx::Surface&) override { return next_(); }

  private:
    Next next_;
};

// Each iteration: the button pressed and released near the text's end, and
// the field drawn again.  Before the first, End puts the caret at the end.
void BM_ClickInto100000CharacterField(benchmark::State& state) {
    int step = 0;
    CallbackBackend backend([&]() -> std::optional<Input> {
        Input in;
        if (step < 2) {
            in.type = step++ == 0 ? Input::Type::key_down : Input::Type::key_up;
            in.key = zarimek::backend::vk::end;
            return in;
        }
        if (step % 2 == 0 && !state.KeepRunning()) {
            return std::nullopt;
        }
        in.type = step++ % 2 == 0 ? Input::Type::mouse_down : Input::Type::mouse_up;
        in.x = field_x(150 + (step / 2) % 40);
        in.y = field_y();
        return in;
    });
    zarimek::win::run(backend, program, "");
    state.SetComplexityN(static_cast<long>(kText.size()));
}
BENCHMARK(BM_ClickInto100000CharacterField)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
