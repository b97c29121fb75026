// output.cpp -- writing standard output and reporting its failure.
#include "output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace zarimek::cal {
namespace {

int write_error = 0; // errno of the first failed write, 0 while all went well

} // namespace

void prepare_output() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool put(std::string_view text) {
    if (write_error != 0) {
        return false;
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        write_error = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

int finish_output() {
    errno = 0;
    if (write_error == 0 && std::fflush(stdout) != 0) {
        write_error = errno != 0 ? errno : EIO;
    }
    if (write_error == 0 || write_error == EPIPE) {
        return 0;
    }
    say(std::string("cannot write the output: ") + std::strerror(write_error));
    return 1;
}

bool output_complete() {
    return write_error == 0;
}

void say(std::string_view line) {
    std::fprintf(stderr, "zarimek-cal: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace zarimek::cal
