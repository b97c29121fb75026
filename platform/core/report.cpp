// report.cpp -- the layer's messages on standard error, in the terminal's
// character set.
#include "platform/core/report.h"

#include "text/messages.h"
#include "text/utf8.h"

#include <cstdio>
#include <string>

namespace zarimek::win {

void report(std::string_view message) {
    const std::string line = text::for_terminal("zarimek: " + text::printable(message) + "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace zarimek::win
