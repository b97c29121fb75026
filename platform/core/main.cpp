// main.cpp -- the layer's entry point: picks the backend from the
// environment (backend_factories, by name) and runs the program's WINMAIN
// over it, after the program has read its command line (program_options.h).
//   ZARIMEK_BACKEND  sdl (default) or headless
//   ZARIMEK_SCALE    whole-number pixel scale of the SDL window
//   ZARIMEK_SCRIPT   the headless backend's input
//   ZARIMEK_TRACE    JSON lines of what the program drew
#include "platform/backend.h"
#include "platform/core/read_script.h"
#include "platform/core/report.h"
#include "platform/core/run.h"
#include "platform/gfx/gfx.h"
#include "platform/program_options.h"
#include "text/messages.h"
#include "text/utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A backend made from the environment, or the exit code of a failure that
// has been reported.
struct made_backend {
    std::unique_ptr<zarimek::backend::Backend> backend;
    int exit_code = 0;
};

// ZARIMEK_SCRIPT: its file as the script (none: an empty one).
made_backend headless_from_env() {
    using namespace zarimek;
    std::string script;
    const std::string path = env("ZARIMEK_SCRIPT");
    if (!path.empty()) {
        std::string why;
        auto text = win::read_regular_file(path, why);
        if (!text) {
            win::report(text::fill(text::tr("cannot read the script {1}: {2}"), {path, why}));
            return {nullptr, 3};
        }
        script = std::move(*text);
    }
    return {backend::make_headless_backend(script, path.empty() ? "(no script)" : path)};
}

// ZARIMEK_SCALE: a whole-number scale 1-8, else the display's.
made_backend sdl_from_env() {
    using namespace zarimek;
    int scale = 0;
    if (const std::string s = env("ZARIMEK_SCALE"); !s.empty()) {
        char* end = nullptr;
        const long v = std::strtol(s.c_str(), &end, 10);
        if (*end != '\0' || v < 1 || v > 8) {
            win::report(text::fill(
                text::tr(
                    "ZARIMEK_SCALE={1} is not a whole number from 1 to 8; using the display's"),
                {text::printable(s, 80)}));
        } else {
            scale = static_cast<int>(v);
        }
    }
    std::string error;
    std::unique_ptr<backend::Backend> b = backend::make_sdl_backend(scale, &error);
    if (!b) {
        win::report(text::fill(text::tr("no display can be opened ({1}); set "
                                        "ZARIMEK_BACKEND=headless to run without one"),
                               {error}));
        return {nullptr, 1};
    }
    return {std::move(b)};
}

// The backends by the name ZARIMEK_BACKEND gives them; the first is the
// default.  A new backend is one more line here.
struct backend_factory {
    std::string_view name;
    made_backend (*make)();
};
constexpr std::array<backend_factory, 2> backend_factories{{
    {"sdl", &sdl_from_env},
    {"headless", &headless_from_env},
}};

// "ZARIMEK_BACKEND=NAME is neither sdl nor headless": the names of the
// table, for the error.
std::string unknown_backend(const std::string& which) {
    using zarimek::text::fill;
    using zarimek::text::tr;
    const std::string name = zarimek::text::printable(which, 80);
    if (backend_factories.size() == 2) {
        return fill(tr("ZARIMEK_BACKEND={1} is neither {2} nor {3}"),
                    {name, backend_factories[0].name, backend_factories[1].name});
    }
    std::string list;
    for (const backend_factory& f : backend_factories) {
        list += (list.empty() ? "" : ", ") + std::string(f.name);
    }
    return fill(tr("ZARIMEK_BACKEND={1} is none of {2}"), {name, list});
}

// Descriptors 0, 1 and 2 that are closed (2>&-), opened on /dev/null, so
// that no file the program opens takes their number and gets what is said
// on standard error.
void open_standard_descriptors() {
    int fd = 0; // /dev/null takes the lowest free number: each closed one in turn
    while ((fd = open("/dev/null", O_RDWR)) >= 0 && fd <= 2) {
    }
    if (fd > 2) {
        close(fd);
    }
}

} // namespace

// The default for a program without options of its own (the layer's demo):
// a weak definition, which the program's own replaces at link time.
[[gnu::weak]] int zarimek::program_options(int /*argc*/, char** /*argv*/) {
    return -1;
}

int main(int argc, char** argv) {
    using namespace zarimek;
    open_standard_descriptors();
    text::init_messages();
    if (const int code = program_options(argc, argv); code >= 0) {
        return code;
    }
    const std::string which = env("ZARIMEK_BACKEND").empty()
                                  ? std::string(backend_factories[0].name)
                                  : env("ZARIMEK_BACKEND");
    const auto factory = std::find_if(backend_factories.begin(), backend_factories.end(),
                                      [&](const backend_factory& f) { return f.name == which; });
    if (factory == backend_factories.end()) {
        win::report(unknown_backend(which));
        return 1;
    }
    // Every window's caption is drawn in the system font: without one there
    // is nothing to show.
    if (!gfx::system_font()) {
        win::report(text::tr("no font is installed (install fonts-ipafont)"));
        return 1;
    }
    made_backend made = factory->make();
    if (!made.backend) {
        return made.exit_code;
    }
    return win::run(*made.backend, &WINMAIN, env("ZARIMEK_TRACE"));
}
