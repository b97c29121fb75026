// options.cpp -- the program's command line, read before any window or
// display is opened (platform/program_options.h).
//
//   --rules=classic|current  the rule set of the calendars (also
//                            ZARIMEK_RULES; the flag wins); classic is the
//                            default
//   --help, --version        a few lines on standard output, exit 0
//
// Anything else is a usage error: one line on standard error, exit 2.
#include "app/ZARIMEK.h"
#include "month/rules.h"
#include "platform/program_options.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#ifndef ZARIMEK_VERSION
#define ZARIMEK_VERSION "?"
#endif

namespace zarimek {
namespace {

constexpr int kUsageError = 2;

void print_help() {
    std::fputs("usage: zarimek [--rules=classic|current] [--help] [--version]\n"
               "Month calendars of rokuyo and of the old Japanese calendar, in a window.\n"
               "\n"
               "options:\n"
               "  --rules=classic  the program's own rules (the default here): new-moon table\n"
               "                   d.dat (1870-2020), fixed holiday list, years 612-2019\n"
               "  --rules=current  today's published calendars (the menu entry's and\n"
               "                   zarimek-cal's default): every day 1870-2100, holidays by\n"
               "                   the law of each date, years 1870-2100, and the month's\n"
               "                   almanac in the calendar menu (Alt+C, A)\n"
               "  --help           this text\n"
               "  --version        the program's version\n"
               "\n"
               "environment:\n"
               "  ZARIMEK_RULES    classic or current, when --rules is not given\n"
               "  ZARIMEK_BACKEND  sdl (a desktop window, the default) or headless\n"
               "  ZARIMEK_SCALE    whole pixel scale of the window, 1 to 8\n"
               "  ZARIMEK_SCRIPT   the headless backend's input commands, a file\n"
               "  ZARIMEK_TRACE    a file for JSON lines of what the program draws\n"
               "  ZARIMEK_TODAY    YYYY-MM-DD to use as today's date\n"
               "  ZARIMEK_DEBUG    set: what SDL and its libraries say reaches stderr too\n"
               "\n"
               "exit status: 0 done; 1 no display or a bad ZARIMEK_BACKEND;\n"
               "2 a usage error; 3 a headless script that cannot be read or run\n",
               stdout);
}

} // namespace

int program_options(int argc, char** argv) {
    std::optional<std::string_view> rules_flag;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        }
        if (arg == "--version") {
            std::fputs("zarimek " ZARIMEK_VERSION "\n", stdout);
            return 0;
        }
        if (arg.starts_with("--rules=")) {
            rules_flag = arg.substr(8);
        } else if (arg == "--rules") {
            if (i + 1 == argc) {
                std::fputs("zarimek: --rules needs a value: classic or current\n", stderr);
                return kUsageError;
            }
            rules_flag = std::string_view(argv[++i]);
        } else {
            std::fprintf(stderr, "zarimek: unknown argument '%.*s'; see zarimek --help\n",
                         static_cast<int>(arg.size()), arg.data());
            return kUsageError;
        }
    }
    const rules_choice choice = choose_rules(rules_flag, std::getenv("ZARIMEK_RULES"));
    if (choice.rules == nullptr) {
        std::fprintf(stderr, "zarimek: %s\n", choice.error.c_str());
        return kUsageError;
    }
    RULES_OF_ME = choice.rules;
    return -1;
}

} // namespace zarimek
