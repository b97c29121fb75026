// main.cpp -- the layer's entry point: picks the backend from the
// environment and runs the program's WINMAIN over it, after the program
// has read its command line (program_options.h).
//   ZARIMEK_BACKEND  sdl (default) or headless
//   ZARIMEK_SCALE    whole-number pixel scale of the SDL window
//   ZARIMEK_SCRIPT   the headless backend's input
//   ZARIMEK_TRACE    JSON lines of what the program drew
#include "platform/backend.h"
#include "platform/core/run.h"
#include "platform/program_options.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "zarimek: cannot read the script %s\n", path.c_str());
                return 3;
            }
            std::ostringstream text;
            text << in.rdbuf();
            script = text.str();
        }
        b = backend::make_headless_backend(script, path.empty() ? "(no script)" : path);
    } else if (which == "sdl") {
        int scale = 0;
        if (const std::string s = env("ZARIMEK_SCALE"); !s.empty()) {
            char* end = nullptr;
            const long v = std::strtol(s.c_str(), &end, 10);
            if (*end != '\0' || v < 1 || v > 8) {
                std::fprintf(stderr,
                             "zarimek: ZARIMEK_SCALE=%s is not a whole number from 1 to "
                             "8; using the display's\n",
                             s.c_str());
            } else {
                scale = static_cast<int>(v);
            }
        }
        std::string error;
        b = backend::make_sdl_backend(scale, &error);
        if (!b) {
            std::fprintf(stderr,
                         "zarimek: no display can be opened (%s); set "
                         "ZARIMEK_BACKEND=headless to run without one\n",
                         error.c_str());
            return 1;
        }
    } else {
        std::fprintf(stderr, "zarimek: ZARIMEK_BACKEND=%s is neither sdl nor headless\n",
                     which.c_str());
        return 1;
    }
    return win::run(*b, &WINMAIN, env("ZARIMEK_TRACE"));
}
