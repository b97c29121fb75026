// main.cpp -- the layer's entry point: picks the backend from the
// environment and runs the program's WINMAIN over it, after the program
// has read its command line (program_options.h).
//   ZARIMEK_BACKEND  sdl (default) or headless
//   ZARIMEK_SCALE    whole-number pixel scale of the SDL window
//   ZARIMEK_SCRIPT   the headless backend's input
//   ZARIMEK_TRACE    JSON lines of what the program drew
#include "platform/backend.h"
#include "platform/core/read_script.h"
#include "platform/core/report.h"
#include "platform/core/run.h"
#include "platform/program_options.h"
#include "platform/text/utf8.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

// The default for a program without options of its own (the layer's demo):
// a weak definition, which the program's own replaces at link time.
[[gnu::weak]] int zarimek::program_options(int /*argc*/, char** /*argv*/) {
    return -1;
}

int main(int argc, char** argv) {
    using namespace zarimek;
    if (const int code = program_options(argc, argv); code >= 0) {
        return code;
    }
    const std::string which = env("ZARIMEK_BACKEND").empty() ? "sdl" : env("ZARIMEK_BACKEND");
    std::unique_ptr<backend::Backend> b;
    if (which == "headless") {
        std::string script;
        const std::string path = env("ZARIMEK_SCRIPT");
        if (!path.empty()) {
            std::string why;
            auto text = win::read_regular_file(path, why);
            if (!text) {
                win::report("cannot read the script " + path + ": " + why);
                return 3;
            }
            script = std::move(*text);
        }
        b = backend::make_headless_backend(script, path.empty() ? "(no script)" : path);
    } else if (which == "sdl") {
        int scale = 0;
        if (const std::string s = env("ZARIMEK_SCALE"); !s.empty()) {
            char* end = nullptr;
            const long v = std::strtol(s.c_str(), &end, 10);
            if (*end != '\0' || v < 1 || v > 8) {
                win::report("ZARIMEK_SCALE=" + text::printable(s, 80) +
                            " is not a whole number from 1 to 8; using the display's");
            } else {
                scale = static_cast<int>(v);
            }
        }
        std::string error;
        b = backend::make_sdl_backend(scale, &error);
        if (!b) {
            win::report("no display can be opened (" + error +
                        "); set ZARIMEK_BACKEND=headless to run without one");
            return 1;
        }
    } else {
        win::report("ZARIMEK_BACKEND=" + text::printable(which, 80) +
                    " is neither sdl nor headless");
        return 1;
    }
    return win::run(*b, &WINMAIN, env("ZARIMEK_TRACE"));
}
