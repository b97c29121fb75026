// terminal.cpp -- the terminal tests of zarimek-cal.
#include "terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace zarimek::cal {

bool output_is_terminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

int terminal_columns() {
    if (const char* env = std::getenv("COLUMNS"); env != nullptr && *env != '\0') {
        char* end = nullptr;
        const long value = std::strtol(env, &end, 10);
        // The whole text must be a number: "80x" is ignored and the window is asked instead. The
        // upper bound also keeps the cast to int in range.
        if (*end == '\0' && value > 0 && value < 100000) {
            return static_cast<int>(value);
        }
    }
    winsize size{};
    // A terminal may report a width of 0 when it does not know its size, hence the second test.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

bool use_colour(colour_choice choice) {
    switch (choice) {
    case colour_choice::always:
        return true;
    case colour_choice::never:
        return false;
    case colour_choice::automatic:
        break;
    }
    // Reached only for automatic, so --color=always colours even into a pipe or with NO_COLOR set.
    if (!output_is_terminal()) {
        return false;
    }
    if (const char* no_color = std::getenv("NO_COLOR"); no_color != nullptr && *no_color != '\0') {
        return false;
    }
    const char* term = std::getenv("TERM");
    return term == nullptr || std::strcmp(term, "dumb") != 0;
}

} // namespace zarimek::cal
