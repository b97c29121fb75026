// report.cpp -- the layer's messages on standard error.
#include "platform/core/report.h"

#include "text/utf8.h"

#include <cstdio>
#include <string>

namespace zarimek::win {

void report(std::string_view message) {
    const std::string line = "zarimek: " + text::printable(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace zarimek::win
