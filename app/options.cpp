// options.cpp -- the program's command line, read before any window or
// display is opened (platform/program_options.h).
//
//   --rules=classic|current  the rule set of the calendars (also
//                            ZARIMEK_RULES; the flag wins); classic is the
//                            default
//   --help, --version        a few lines on standard output, exit 0
//
// Anything else is a usage error: one line on standard error, exit 2.
//
// Left to its default (neither the flag nor ZARIMEK_RULES), the window
// follows the classic rules; when today lies past their years it says so
// once on standard error, with the command for today's calendar.  The
// messages are the catalogue's (text/messages.h), in the user's
// language.
#include "app/ZARIMEK.h"
#include "civil/civil.h"
#include "month/rules.h"
#include "platform/program_options.h"
#include "text/messages.h"
#include "text/utf8.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#ifndef ZARIMEK_VERSION
// The fallback must stay a string literal, because --version pastes it between two other literals
// at compile time.
#define ZARIMEK_VERSION "?"
#endif

namespace zarimek {
namespace {

// The exit status list in print_help states this number too, so the two change together.
constexpr int kUsageError = 2;

using text::tr;

// "zarimek: MESSAGE" and a line feed on standard error, in the terminal's set.
void say(const std::string& message) {
    std::fputs(text::for_terminal("zarimek: " + message + "\n").c_str(), stderr);
}

void print_help() {
    std::fputs(
        text::for_terminal(
            tr("usage: zarimek [--rules=classic|current] [--help] [--version]\n"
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
               "2 a usage error; 3 a headless script that cannot be read or run\n"))
            .c_str(),
        stdout);
}

// The note for a window left to the classic rules when today is past them.
void note_classic_default(const rule_set& rules) {
    std::string ignored; // a bad ZARIMEK_TODAY is said by the layer, once
    if (civil::today(ignored).year > rules.last_year) {
        say(text::fill(tr("the classic rules show the years up to {1}; today's calendar: "
                          "zarimek --rules=current"),
                       {std::to_string(rules.last_year)}));
    }
}

} // namespace

int program_options(int argc, char** argv) {
    text::init_messages();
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
                say(tr("--rules needs a value: classic or current"));
                return kUsageError;
            }
            rules_flag = std::string_view(argv[++i]);
        } else {
            say(text::fill(tr("unknown argument '{1}'; see zarimek --help"),
                           {text::printable(arg, 80)}));
            return kUsageError;
        }
    }
    const rules_choice choice = choose_rules(rules_flag, std::getenv("ZARIMEK_RULES"));
    if (choice.rules == nullptr) {
        say(text::fill(tr("{1}: the rules are classic or current"),
                       {text::printable(choice.refused, 80)}));
        return kUsageError;
    }
    if (choice.by_default && choice.rules == &classic_rules()) {
        note_classic_default(*choice.rules);
    }
    RULES_OF_ME = choice.rules;
    return -1;
}

} // namespace zarimek
